#!/usr/bin/env python3
"""Writes projections.txt, the reference table of the 25 map projections.

Run from this folder:  python3 make_projections.py > projections.txt
It needs the `proj` program (Debian package proj-bin).  CI never runs it.

Every expected (x, y) of the table comes from PROJ, except the rows tagged
`series` (block 2, textbook series, see there).  Two models of each kernel's
textbook formula are computed alongside, one in double and one in emulated
32-bit arithmetic; they are used only
  * to confirm the PROJ mapping (the double model must agree with PROJ, the
    script stops when it does not, except where a block states a method
    difference), and
  * to size each row's tolerance: the 32-bit model's distance from the double
    model (the loss of 32-bit arithmetic) and the double model's distance from
    PROJ (the method difference, e.g. the Mollweide table).
"""

import math
import struct
import subprocess
import sys

PROJ_FMT = "%.12f"

# --------------------------------------------------------------------------
# 32-bit arithmetic emulation: every operation and every library function is
# computed in double and rounded to the nearest 32-bit float.


def r32(v):
    v = float(v)
    if math.isnan(v) or math.isinf(v):
        return v
    try:
        return struct.unpack("f", struct.pack("f", v))[0]
    except OverflowError:
        return math.copysign(math.inf, v)


class F:
    """A 32-bit float."""

    __slots__ = ("v",)

    def __init__(self, v):
        self.v = r32(float(v))

    def __float__(self):
        return self.v

    def _o(self, o):
        return o.v if isinstance(o, F) else r32(o)

    def __add__(self, o):
        return F(self.v + self._o(o))

    __radd__ = __add__

    def __sub__(self, o):
        return F(self.v - self._o(o))

    def __rsub__(self, o):
        return F(self._o(o) - self.v)

    def __mul__(self, o):
        return F(self.v * self._o(o))

    __rmul__ = __mul__

    def __truediv__(self, o):
        return F(_div(self.v, self._o(o)))

    def __rtruediv__(self, o):
        return F(_div(self._o(o), self.v))

    def __pow__(self, o):
        return F(_pow(self.v, self._o(o)))

    def __neg__(self):
        return F(-self.v)

    def __abs__(self):
        return F(abs(self.v))

    def __lt__(self, o):
        return self.v < self._o(o)

    def __le__(self, o):
        return self.v <= self._o(o)

    def __gt__(self, o):
        return self.v > self._o(o)

    def __ge__(self, o):
        return self.v >= self._o(o)

    def __eq__(self, o):
        return self.v == self._o(o)

    def __ne__(self, o):
        return self.v != self._o(o)

    __hash__ = None


def _div(a, b):
    if b == 0.0:
        if a == 0.0 or math.isnan(a):
            return math.nan
        return math.copysign(math.inf, a) * math.copysign(1.0, b)
    return a / b


def _pow(a, b):
    if a < 0.0 and b != math.floor(b):
        return math.nan
    try:
        return a ** b
    except (OverflowError, ZeroDivisionError):
        return math.inf


def _safe(fn):
    def g(a):
        try:
            return fn(float(a))
        except (ValueError, OverflowError):
            return math.nan
    return g


class Maths:
    """Library functions and angle constants for one arithmetic (K = F or float)."""

    def __init__(self, K):
        self.K = K
        for name in ("sin", "cos", "tan", "atan", "asin", "sqrt"):
            f = _safe(getattr(math, name))
            setattr(self, name, (lambda f: lambda a: K(f(a)))(f))
        lg = _safe(lambda a: -math.inf if a == 0.0 else math.log(a))
        self.log = lambda a: K(lg(a))
        # The program's angle constants, computed from one value of pi.
        self.rad180 = K(math.pi)
        self.rad90 = K(0.5) * self.rad180
        self.rad45 = K(0.25) * self.rad180
        self.rad270 = K(1.5) * self.rad180
        self.rad360 = K(2.0) * self.rad180
        self.rad90i = self.rad90 - K(1e-5)
        self.rad90s = self.rad90 + K(1e-5)
        self.dtor = self.rad180 / K(180.0)

    def rad(self, d):
        return self.K(d) * self.dtor

    def deg(self, r):
        return r / self.dtor

    def reduce(self, d):
        """Longitude difference brought into [-pi, pi]; within 1e-5 of either end it
        is kept as it is, so that a row on the seam stays on its own side."""
        if d > self.rad180 + self.K(1e-5):
            d = d - self.rad360
        elif d < -self.rad180 - self.K(1e-5):
            d = d + self.rad360
        return d


# --------------------------------------------------------------------------
# Ellipsoids: number -> (name, a, b) in metres, as the program stores them.

ELLIPSOIDS = {
    1: ("GRS80 1980", 6378137.0, 6356752.5),
    2: ("IUGG 1967", 6378160.0, 6356775.0),
    3: ("Hayford 1909", 6378388.0, 6356912.0),
    4: ("Clarke 1880", 6378249.0, 6356515.0),
    5: ("Clarke 1866", 6378206.5, 6356584.0),
    6: ("Bessel 1841", 6377397.0, 6356079.0),
    7: ("Everest 1830", 6377276.5, 6356075.5),
    8: ("Plessis 1810", 6376523.0, 6355863.0),
    9: ("Delambre 1810", 6376985.0, 6356323.5),
}


def proj_ellipsoid(num):
    _, a, b = ELLIPSOIDS[num]
    return "+a=1 +b=%.17g" % (b / a)


class Ellipsoid:
    def __init__(self, m, num):
        K = m.K
        _, a, b = ELLIPSOIDS[num]
        a, b = K(a), K(b)
        self.e2 = K(1.0) - (b * b) / (a * a)
        self.e = m.sqrt(self.e2)
        e2 = self.e2
        e4 = e2 * e2
        e6 = e2 * e2 * e2
        self.ep2 = e2 / (K(1.0) - e2)
        self.c0 = K(1.0) - K(0.25) * e2 - K(0.046875) * e4 - K(0.01953125) * e6
        self.c2 = -(K(0.375) * e2) - K(0.09375) * e4 - K(0.0439453125) * e6
        self.c4 = K(0.05859375) * e4 + K(0.0439453125) * e6
        self.c6 = K(-0.0113932295) * e6
        self.m = m

    def arc(self, phi):
        m, K = self.m, self.m.K
        return (self.c0 * phi + self.c2 * m.sin(K(2.0) * phi)
                + self.c4 * m.sin(K(4.0) * phi) + self.c6 * m.sin(K(6.0) * phi))


# --------------------------------------------------------------------------
# Models of the kernels (textbook formulas), in arithmetic K.  Each factory
# returns project(lon, lat) in radians of K -> (x, y) before the offsets.

RMOLLE = [
    0.0, 0.8, 1.6, 2.4, 3.1, 3.9, 4.7, 5.5, 6.3, 7.1,
    7.9, 8.7, 9.4, 10.2, 11.0, 11.8, 12.6, 13.4, 14.2, 15.0,
    15.8, 16.6, 17.4, 18.2, 19.0, 19.8, 20.6, 21.4, 22.2, 23.0,
    23.8, 24.6, 25.5, 26.3, 27.1, 27.9, 28.7, 29.6, 30.4, 31.2,
    32.1, 32.9, 33.8, 34.6, 35.5, 36.3, 37.2, 38.0, 38.9, 39.8,
    40.6, 41.5, 42.4, 43.3, 44.2, 45.1, 46.0, 46.9, 47.8, 48.7,
    49.7, 50.6, 51.6, 52.5, 53.5, 54.5, 55.5, 56.5, 57.5, 58.5,
    59.5, 60.6, 61.6, 62.7, 63.8, 65.0, 66.1, 67.3, 68.5, 69.7,
    71.0, 72.3, 73.6, 75.0, 76.5, 78.1, 79.7, 81.5, 83.5, 85.9,
    90.0, 90.0,
]


def model(iproj, p, m):
    K = m.K
    one = K(1.0)
    L1 = m.rad(p["long1"])
    L2 = m.rad(p["long2"])
    P1 = m.rad(p["lat1"])
    P2 = m.rad(p["lat2"])
    A1 = m.rad(p["angle1"])
    el = Ellipsoid(m, p["ellipsoid"])

    def dl(lon):
        return m.reduce(lon - L1)

    # ---- rotation into the frame of the oblique centre
    def ll2ccn(lon, lat):
        cl = m.cos(lat)
        return [m.cos(lon) * cl, m.sin(lon) * cl, m.sin(lat)]

    lc, pc = m.rad(p["oblong"]), m.rad(p["oblat"])
    ab = [ll2ccn(lc, pc - m.rad90), ll2ccn(lc + m.rad90, K(0.0)), ll2ccn(lc, pc)]

    def cca2ccb(v):
        out = []
        for i in range(3):
            t = K(0.0)
            for j in range(3):
                t = t + ab[i][j] * v[j]
            out.append(t)
        return out

    def cc2lln(v):
        vx, vy, vz = v
        r2 = (vx * vx + vy * vy) + vz * vz
        if abs(r2 - one) > K(5e-5):
            r = m.sqrt(r2)
            vx, vy, vz = vx / r, vy / r, vz / r
        if vx > 0.0:
            lon = m.atan(vy / vx)
        elif vx < 0.0 and vy >= 0.0:
            lon = m.atan(vy / vx) + m.rad180
        elif vx < 0.0:
            lon = m.atan(vy / vx) - m.rad180
        elif vy > 0.0:
            lon = m.rad90
        elif vy < 0.0:
            lon = -m.rad90
        else:
            lon = K(0.0)
        return lon, m.asin(vz)

    def rotate(lon, lat):
        return cc2lln(cca2ccb(ll2ccn(lon, lat)))

    # ---- polar kernels
    def gnomo(lon, lat):
        s = m.sin(lat)
        r = K(1e20) if s == 0.0 else m.cos(lat) / s
        return r * m.sin(lon), -(r * m.cos(lon))

    def invers(lon, lat):
        c = m.rad90 - lat
        if c > A1:
            c = A1
        r = m.tan(K(0.5) * c)
        return r * m.sin(lon), -(r * m.cos(lon))

    def orthog(lon, lat):
        c = m.rad90 - lat
        if c > A1:
            c = A1
        r = m.sin(c)
        return r * m.sin(lon), -(r * m.cos(lon))

    def lazea(lon, lat):
        c = m.rad90 - lat
        if A1 < c:
            c = A1
        r = m.sin(c / K(2.0))
        return m.sin(lon) * r, -(m.cos(lon) * r)

    pq = (m.sin(A1 / K(2.0)), m.cos(A1 / K(2.0)))  # pconst(1), pconst(2)

    def perspv(lon, lat):
        X, Y, Z = ll2ccn(lon, lat)
        k = pq[1] / (one - Z * pq[0])
        return k * Y, -(k * X)

    def persobl(lon, lat):
        v = cca2ccb(ll2ccn(lon, lat))
        k = pq[1] / (one - v[2] * pq[0])
        return k * v[1], -(k * v[0])

    def orthobl(lon, lat):
        v = cca2ccb(ll2ccn(lon, lat))
        return v[1], -v[0]

    # ---- cylindrical and pseudo-cylindrical
    def tm2(lon, lat):
        d = dl(lon)
        B = m.sin(d) * m.cos(lat)
        if abs(B) < 1.0:
            x = K(0.5) * m.log((one + B) / (one - B))
        else:
            x = K(1e20) if B > 0.0 else K(-1e20)
        ad = abs(d)
        if ad < m.rad90i:
            if abs(lat) < m.rad90i:
                y = m.atan(m.tan(lat) / m.cos(d))
            else:
                y = m.rad90 if lat > 0.0 else -m.rad90
        elif ad > m.rad90s:
            if abs(lat) < m.rad90i:
                y = m.atan(m.tan(lat) / m.cos(d)) + m.rad180
            else:
                y = m.rad90 if lat > 0.0 else m.rad270
        else:
            y = K(0.0) if lat == 0.0 else (m.rad90 if lat > 0.0 else -m.rad90)
        return x, y

    def tme2(lon, lat):
        d = dl(lon)
        s = m.sin(lat)
        N = one / m.sqrt(one - el.e2 * s * s)
        tn = m.tan(lat)
        T = tn * tn
        c = m.cos(lat)
        C = el.ep2 * c * c
        A = d * c
        A2 = A * A
        A3 = A2 * A
        A4 = A2 * A2
        A5 = A4 * A
        A6 = A4 * A2
        x = N * (A + (one - T + C) * A3 / K(6.0)
                 + (K(5.0) - K(18.0) * T + T * T + K(72.0) * C - K(58.0) * el.ep2) * A5 / K(120.0))
        M = el.arc(lat)
        y = M + N * tn * (A2 / K(2.0) + (K(5.0) - T + K(9.0) * C + K(4.0) * C * C) * A4 / K(24.0)
                          + (K(61.0) - K(58.0) * T + T * T + K(600.0) * C - K(330.0) * el.ep2) * A6 / K(720.0))
        return x, y

    def mersphe(lon, lat):
        return m.reduce(lon), m.log(m.tan(m.rad45 + lat / K(2.0)))

    def merel(lon, lat):
        es = el.e * m.sin(lat)
        return m.reduce(lon), m.log(m.tan(m.rad45 + lat / K(2.0))
                                    * ((one - es) / (one + es)) ** (el.e / K(2.0)))

    def lcnes(lon, lat):
        return m.reduce(lon), m.sin(lat)

    def sanflam(lon, lat):
        return m.reduce(lon) * m.cos(lat), lat

    def mollw(lon, lat):
        d = m.deg(lat)
        k = min(abs(int(float(d))), 90)
        th = K(RMOLLE[k]) + (abs(d) - K(k)) * (K(RMOLLE[k + 1]) - K(RMOLLE[k]))
        if lat < 0.0:
            th = -th
        th = m.rad(th)
        return K(0.63661975) * dl(lon) * m.cos(th), m.sin(th)

    def grinte(lon, lat):
        d = dl(lon)
        pi = m.rad180
        if abs(d) < m.rad(0.5):
            d = K(0.0)
        if lat == 0.0 and d == 0.0:
            return K(0.0), K(0.0)
        af, al = abs(lat), abs(d)
        t = af / (pi - af)
        c = m.sqrt(one - K(4.0) * af * af / (pi * pi))
        s = m.sqrt(one - t * t)
        if lat == 0.0:
            X, Y = al / pi, K(0.0)
        elif d == 0.0:
            X, Y = K(0.0), (K(2.0) * af / pi) / (one + c)
        elif abs(af - m.rad90) > 1e-5:
            w = (K(2.0) * af / pi) / (one + c)
            dd = t - w
            mm = (dd * dd + s * s) / (K(2.0) * dd)
            C = mm + w
            r = (al / pi + pi / al) / K(2.0)
            D = r - al / pi
            Ln = m.sqrt(D * D + C * C)
            cM, cD = C / Ln, D / Ln
            cv = (Ln * Ln + r * r - mm * mm) / (K(2.0) * r * Ln)
            sv = m.sqrt(abs(one - cv * cv))
            Y = r * (cv * cM - sv * cD)
            X = r * (sv * cM + cv * cD) - D
        else:
            X, Y = K(0.0), one
        return (X if d > 0.0 else -X), (Y if lat >= 0.0 else -Y)

    # ---- conics and pseudo-conics
    t1 = m.tan(m.rad45 + P1 / K(2.0))
    n_s = m.log(m.cos(P1) / m.cos(P2)) / m.log(m.tan(m.rad45 + P2 / K(2.0)) / t1)
    F_s = t1 ** n_s * m.cos(P1) / n_s

    def lcc(lon, lat):
        T = m.tan(m.rad45 - lat / K(2.0)) ** n_s
        th = n_s * dl(lon)
        return F_s * T * m.sin(th), (one - m.cos(th) * T) * F_s

    def _mt(ph):
        s = m.sin(ph)
        mk = m.cos(ph) / m.sqrt(one - el.e2 * s * s)
        tk = m.tan(m.rad45 - ph / K(2.0)) / ((one - el.e * s) / (one + el.e * s)) ** (el.e / K(2.0))
        return mk, tk

    m1, tt1 = _mt(P1)
    m2, tt2 = _mt(P2)
    n_e = (m.log(m1) - m.log(m2)) / (m.log(tt1) - m.log(tt2))
    F_e = m1 / (tt1 ** n_e * n_e)

    def lcce(lon, lat):
        es = el.e * m.sin(lat)
        t = m.tan(m.rad45 - lat / K(2.0)) * ((one + es) / (one - es)) ** (el.e / K(2.0))
        T = t ** n_e
        th = n_e * dl(lon)
        return F_e * T * m.sin(th), (one - m.cos(th) * T) * F_e

    na, ca, Ca = m.sin(P1), m.cos(P1), one + m.sin(P1) * m.sin(P1)

    def albers(lon, lat):
        lam = m.reduce(lon)
        q = m.sqrt(Ca - K(2.0) * na * m.sin(lat))
        return m.sin(na * lam) * q / na, (ca - m.cos(na * lam) * q) / na

    cot1 = m.cos(P1) / m.sin(P1) if m.sin(P1) != 0.0 else K(0.0)  # Bonne only
    bc2 = P1 + cot1

    def bonne(lon, lat):
        lam = m.reduce(lon)
        rho = bc2 - lat
        E = m.cos(lat) * lam / rho
        return m.sin(E) * rho, cot1 - m.cos(E) * rho

    def werner(lon, lat):
        lam = m.reduce(lon)
        rho = m.rad90 - lat
        if rho == 0.0:
            return K(0.0), K(0.0)
        E = m.cos(lat) * lam / rho
        return m.sin(E) * rho, -(m.cos(E) * rho)

    # ---- polyconics
    def polyco(lon, lat):
        d = dl(lon)
        if lat == 0.0:
            return d, K(0.0)
        E = d * m.sin(lat)
        tn = m.tan(lat)
        return m.sin(E) / tn, lat + (one - m.cos(E)) / tn

    imw = {}

    def simw():
        lat00 = [P1, P2]
        d2 = L2 - L1
        r00, x00, y00 = [K(0.0), K(0.0)], [K(0.0), K(0.0)], [K(0.0), K(0.0)]
        for k in range(2):
            ph = lat00[k]
            if ph == 0.0:
                x00[k], y00[k] = d2, K(0.0)
            elif ph > m.rad90i:
                r00[k] = K(0.0)
            else:
                s = m.sin(ph)
                r00[k] = one / (m.sqrt(one - el.e2 * s * s) * m.tan(ph))
                E = d2 * s
                x00[k] = r00[k] * m.sin(E)
                y00[k] = r00[k] * (one - m.cos(E))
        M1, M2 = el.arc(lat00[0]), el.arc(lat00[1])
        dM = M2 - M1
        dx = x00[1] - x00[0]
        q = dM * dM - dx * dx
        if q < 0.0:
            q = K(0.0)
        Y2 = m.sqrt(q) + y00[0]
        imw.update(lat00=lat00, r00=r00, yshift2=Y2 - y00[1],
                   yts0=(M2 * y00[0] - M1 * Y2) / dM, yts1=(Y2 - y00[0]) / dM,
                   xts0=(M2 * x00[0] - M1 * x00[1]) / dM, xts1=dx / dM)

    simw()

    def imwpoly(lon, lat):
        d = dl(lon)
        if lat == 0.0:
            return d, K(0.0)
        M = el.arc(lat)
        X0 = imw["xts0"] + imw["xts1"] * M
        Y0 = imw["yts0"] + imw["yts1"] * M
        if lat > m.rad90i:
            R = K(0.0)
        else:
            s_ = m.sin(lat)
            R = one / (m.sqrt(one - el.e2 * s_ * s_) * m.tan(lat))
        s = one if lat >= 0.0 else -one
        if R * R >= X0 * X0:
            yc = Y0 - R + s * m.sqrt(R * R - X0 * X0)
        else:
            yc = Y0 - R
        xcb, ycb = [], []
        for j in range(2):
            lj = imw["lat00"][j]
            E = d * m.sin(lj)
            xcb.append(d if lj == 0.0 else imw["r00"][j] * m.sin(E))
            ycb.append(imw["r00"][j] * (one - m.cos(E)))
        P = (xcb[1] - xcb[0]) / (ycb[1] + imw["yshift2"] - ycb[0])
        Q = xcb[0] + P * (yc + R - ycb[0])
        D = R * R * (one + P * P) - Q * Q
        if D >= 0.0:
            x = (Q - s * P * m.sqrt(D)) / (one + P * P)
        else:
            x = Q / (one + P * P)
        h = R * R - x * x
        y = yc + R - s * m.sqrt(h) if h >= 0.0 else yc + R
        return x, y

    def rotated(kernel):
        def f(lon, lat):
            return kernel(*rotate(lon, lat))
        return f

    return {
        1: tm2, 2: tme2, 3: lcc, 4: lcce, 5: lazea, 6: rotated(lazea),
        7: invers, 8: rotated(invers), 9: orthog, 10: orthobl, 11: perspv,
        12: persobl, 13: polyco, 14: imwpoly, 15: mersphe, 16: merel,
        17: gnomo, 18: rotated(gnomo), 19: albers, 20: bonne, 21: werner,
        22: sanflam, 23: lcnes, 24: mollw, 25: grinte,
    }[iproj]


def model_xy(iproj, p, K, lon, lat):
    """Model of the program: origin set-up, then the point, in arithmetic K."""
    m = Maths(K)
    f = model(iproj, p, m)
    x0, y0 = f(m.rad(p["origlong"]), m.rad(p["origlat"]))
    x, y = f(m.rad(lon), m.rad(lat))
    return float(x - x0), float(y - y0)


# --------------------------------------------------------------------------
# Geometry on the sphere (double) for the rows PROJ is given another point.


def unit(lon, lat):
    lo, la = math.radians(lon), math.radians(lat)
    return [math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la)]


def frame(p):
    """Rows u1 (south of the centre), u2 (east), u3 (the centre)."""
    lc, pc = math.radians(p["oblong"]), math.radians(p["oblat"])
    return [[math.sin(pc) * math.cos(lc), math.sin(pc) * math.sin(lc), -math.cos(pc)],
            [-math.sin(lc), math.cos(lc), 0.0],
            [math.cos(pc) * math.cos(lc), math.cos(pc) * math.sin(lc), math.sin(pc)]]


def to_frame(p, lon, lat):
    """(azimuth-longitude, distance from the centre) in degrees, in the frame."""
    R = frame(p)
    v = unit(lon, lat)
    w = [sum(R[i][j] * v[j] for j in range(3)) for i in range(3)]
    return (math.degrees(math.atan2(w[1], w[0])),
            math.degrees(math.atan2(math.hypot(w[0], w[1]), w[2])))


def from_frame(p, az, dist):
    R = frame(p)
    w = unit(az, 90.0 - dist)
    v = [sum(R[i][j] * w[i] for i in range(3)) for j in range(3)]
    return (math.degrees(math.atan2(v[1], v[0])),
            math.degrees(math.atan2(v[2], math.hypot(v[0], v[1]))))


# --------------------------------------------------------------------------
# PROJ


def run_proj(args, points):
    inp = "".join("%.15g %.15g\n" % pt for pt in points)
    out = subprocess.run(["proj", "-f", PROJ_FMT] + args.split(), input=inp,
                         capture_output=True, text=True, check=True).stdout
    res = []
    for line in out.strip("\n").split("\n"):
        a, b = line.split()
        res.append(None if a == "*" else (float(a), float(b)))
    if len(res) != len(points):
        sys.exit("proj returned %d lines for %d points" % (len(res), len(points)))
    return res


def proj_version():
    r = subprocess.run(["proj"], capture_output=True, text=True)
    return (r.stdout + r.stderr).split("\n")[0].strip()


# --------------------------------------------------------------------------
# Blocks

DEFAULTS = dict(ellipsoid=1, long1=0.0, long2=0.0, lat1=30.0, lat2=60.0, angle1=180.0,
                oblong=0.0, oblat=45.0, origlong=0.0, origlat=45.0)
PARAM_ORDER = ["ellipsoid", "long1", "long2", "lat1", "lat2", "angle1", "oblong", "oblat",
               "origlong", "origlat"]

NAMES = {
    1: "tm_sphere", 2: "tm_ellipsoid", 3: "lambert_conic_sphere", 4: "lambert_conic_ellipsoid",
    5: "azimuthal_equal_area_polar", 6: "azimuthal_equal_area_oblique",
    7: "stereographic_polar", 8: "stereographic_oblique", 9: "orthographic_polar",
    10: "orthographic_oblique", 11: "perspective_polar", 12: "perspective_oblique",
    13: "polyconic", 14: "imw_polyconic", 15: "mercator_sphere", 16: "mercator_ellipsoid",
    17: "gnomonic_polar", 18: "gnomonic_oblique", 19: "albers_conic", 20: "bonne",
    21: "werner", 22: "sinusoidal", 23: "cylindrical_equal_area", 24: "mollweide",
    25: "van_der_grinten",
}

# Projections whose map repeats every 360 degrees of longitude (no seam).
PERIODIC = {1, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18}
# Projections that read long1; the others have their central meridian at 0.
READS_LONG1 = {1, 2, 3, 4, 13, 14, 24, 25}
# Azimuthal kernels and their centre.
POLAR = {5, 7, 9, 11, 17}
OBLIQUE = {6, 8, 10, 12, 18}


def command_for(iproj, p):
    L = p["long1"]
    if iproj == 1:
        return "+proj=tmerc +R=1 +lon_0=%g +over" % L
    if iproj == 2:
        return "+proj=tmerc +approx %s +lon_0=%g +over" % (proj_ellipsoid(p["ellipsoid"]), L)
    if iproj == 3:
        return "+proj=lcc +R=1 +lat_1=%g +lat_2=%g +lon_0=%g +over" % (p["lat1"], p["lat2"], L)
    if iproj == 4:
        return "+proj=lcc %s +lat_1=%g +lat_2=%g +lon_0=%g +over" % (
            proj_ellipsoid(p["ellipsoid"]), p["lat1"], p["lat2"], L)
    if iproj in (5, 6):
        c = (0, 90) if iproj == 5 else (p["oblong"], p["oblat"])
        return "+proj=laea +R=0.5 +lat_0=%g +lon_0=%g +over" % (c[1], c[0])
    if iproj in (7, 8):
        c = (0, 90) if iproj == 7 else (p["oblong"], p["oblat"])
        return "+proj=stere +R=0.5 +lat_0=%g +lon_0=%g +over" % (c[1], c[0])
    if iproj in (9, 10):
        c = (0, 90) if iproj == 9 else (p["oblong"], p["oblat"])
        return "+proj=ortho +R=1 +lat_0=%g +lon_0=%g +over" % (c[1], c[0])
    if iproj in (11, 12):
        c = (0, 90) if iproj == 11 else (p["oblong"], p["oblat"])
        h = math.radians(p["angle1"]) / 2.0
        q, pp = math.sin(h), math.cos(h)
        s = pp / (1.0 - q)
        return "+proj=nsper +R=%.17g +h=%.17g +lat_0=%g +lon_0=%g +over" % (
            s, s * (1.0 / q - 1.0), c[1], c[0])
    if iproj == 13:
        return "+proj=poly +R=1 +lon_0=%g +over" % L
    if iproj == 14:
        return "+proj=imw_p %s +lat_1=%g +lat_2=%g +lon_1=%g +lon_0=%g +over" % (
            proj_ellipsoid(p["ellipsoid"]), p["lat1"], p["lat2"], p["long2"] - L, L)
    if iproj == 15:
        return "+proj=merc +R=1 +over"
    if iproj == 16:
        return "+proj=merc %s +over" % proj_ellipsoid(p["ellipsoid"])
    if iproj in (17, 18):
        c = (0, 90) if iproj == 17 else (p["oblong"], p["oblat"])
        return "+proj=gnom +R=1 +lat_0=%g +lon_0=%g +over" % (c[1], c[0])
    if iproj == 19:
        return "+proj=aea +R=1 +lat_1=%g +lat_2=%g +over" % (p["lat1"], p["lat1"])
    if iproj == 20:
        return "+proj=bonne +R=1 +lat_1=%g +over" % p["lat1"]
    if iproj == 21:
        return "+proj=bonne +R=1 +lat_1=90 +over"
    if iproj == 22:
        return "+proj=sinu +R=1 +over"
    if iproj == 23:
        return "+proj=cea +R=1 +over"
    if iproj == 24:
        return "+proj=moll +R=%.17g +lon_0=%g +over" % (1.0 / math.sqrt(2.0), L)
    if iproj == 25:
        return "+proj=vandg +R=%.17g +lon_0=%g +over" % (1.0 / math.pi, L)
    raise ValueError(iproj)


def classify(iproj, p, lon, lat):
    """What PROJ is given for the program's point (lon, lat).

    Returns (proj_lon, proj_lat, tag, y_added, source) or (None, reason)."""
    L = p["long1"] if iproj in READS_LONG1 else 0.0
    d = lon - L
    tag = "pt"
    if d > 180.0:
        d -= 360.0
        tag = "wrap" if iproj not in PERIODIC else "pt"
    elif d < -180.0:
        d += 360.0
        tag = "wrap" if iproj not in PERIODIC else "pt"
    if abs(d) == 180.0 and iproj not in PERIODIC:
        tag = "seam"
    plon, plat, yadd, src = L + d, lat, 0.0, "proj"

    if iproj == 1 and abs(d) > 90.0 and lat < 0.0:
        yadd = 2.0 * math.pi
        tag = "branch" if tag == "pt" else tag
    if iproj == 2 and abs(d) * math.cos(math.radians(lat)) > 30.0:
        src, tag = "series", "series"
    if iproj == 25 and 0.0 < abs(d) < 0.5:
        plon, tag = L, "snap"

    if iproj in POLAR or iproj in OBLIQUE:
        if iproj in POLAR:
            az, dist = lon, 90.0 - lat
        else:
            az, dist = to_frame(p, lon, lat)
        cap = p["angle1"]
        if iproj in (6, 8) and dist > 180.0 - 1e-9:
            return None, "the antipode of the centre (no azimuth)"
        capped = iproj in (5, 6, 7, 8, 9) and dist > cap
        if capped:
            dist = cap
        if iproj in (9, 10) and dist > 90.0:
            dist = 180.0 - dist
            tag = "far"
        if capped:
            tag = "cap"
        if iproj in (17, 18) and dist > 90.0:
            dist = 180.0 - dist
            az = az + 180.0
            tag = "far"
        if iproj in POLAR:
            plon, plat = az, 90.0 - dist
        elif tag in ("cap", "far"):
            plon, plat = from_frame(p, az, dist)
        else:
            plon, plat = lon, lat
        if iproj == 5 and abs(dist - 180.0) < 1e-12:
            plat, tag = -89.99999999, "limit"
        if iproj == 7 and abs(dist - 180.0) < 1e-9:
            return None, "the antipode of the centre (infinite radius)"
        if iproj in (17, 18) and abs(dist - 90.0) < 1e-9:
            return None, "90 degrees from the centre (infinite radius)"
        if iproj in (11, 12):
            q = math.sin(math.radians(p["angle1"]) / 2.0)
            if math.cos(math.radians(dist)) <= q + 1e-12:
                return None, "beyond the horizon (PROJ has no value)"
    return (plon, plat, tag, yadd, src), None


# The blocks: (iproj, parameters, points, note lines)
P = dict  # shorthand


def world(L, extra=()):
    """Points of a world map centred on meridian L."""
    pts = [(L, 0), (L + 30, 30), (L - 45, -45), (L + 90, 60), (L - 90, -60),
           (L + 120, -30), (L - 150, 75), (L + 60, -80), (L, 90), (L, -90),
           (L + 45, 90), (L - 45, -90), (L + 180, 0), (L - 180, 0),
           (L + 179.9, 10), (L - 179.9, -10), (L + 180, 45), (L - 180, -45)]
    return pts + list(extra)


def near(o):
    return [o, (o[0] + 0.001, o[1] + 0.001), (o[0] - 0.75, o[1] + 0.5)]


BLOCKS = []


def block(iproj, points, notes=(), **params):
    p = dict(DEFAULTS)
    p.update(params)
    BLOCKS.append((iproj, p, points, list(notes)))


def dedup(pts):
    seen, out = set(), []
    for q in pts:
        k = (round(q[0], 9), round(q[1], 9))
        if k not in seen:
            seen.add(k)
            out.append((float(q[0]), float(q[1])))
    return out


# 1 transverse Mercator, sphere
block(1, dedup(near((0, 45)) + [(30, 0), (0, 45), (120, 30), (180, -10), (90, 30), (90, -30),
                                (80, 0), (-60, 10), (45, -45), (-135, -60), (150, 80), (0, 90),
                                (0, -90), (135, -90), (-179.9, -10), (179.9, 20), (180, 0),
                                (-180, 0), (-90, 89), (10, -89)]),
      ["expected y is PROJ's plus 2 pi on rows tagged branch (far hemisphere, south): the "
       "program's y runs from -pi/2 to 3pi/2, PROJ's from -pi to pi, on the same cylinder",
       "left out: points on the equator 90 degrees from the central meridian (x infinite, "
       "the program gives +-1e20)",
       "PROJ's spherical tmerc takes y through an arc cosine, which is off by up to 5e-8 on "
       "the equator (row (80, 0)); the tolerance carries it"],
      long1=0, origlong=0, origlat=45)
block(1, dedup(near((-75, 40)) + [(-75, 0), (-45, 30), (-120, -20), (15, 60), (15, -60), (105, 10),
                                  (105, -10), (170, -45), (-165, 75), (-75, 90), (-75, -90),
                                  (-35, -90), (104.9, 30), (-254.9, -30)]),
      ["expected y is PROJ's plus 2 pi on rows tagged branch (as in the first block)",
       "(-254.9, -30) lies more than 180 degrees from the central meridian; the map repeats "
       "every 360 degrees, so the value is the same with or without the reduction of the "
       "longitude difference"],
      long1=-75, origlong=-75, origlat=40)

# 2 transverse Mercator, ellipsoid
TME_NOTE = ("the program's series (Snyder 1987, Map Projections: A Working Manual, USGS PP "
            "1395, eq. 8-9 and 8-10, p. 61, with the meridian arc of eq. 3-21, p. 17) stops at "
            "A^5 in x and A^6 in y; PROJ's +approx is the same series with the A^7 and A^8 "
            "terms and a longer meridian-arc series; the tolerance of each row carries the "
            "difference")
block(2, dedup(near((0, 45)) + [(0, 45), (3, 45), (0, 0), (6, 0), (-6, 0), (10, 30), (-10, -30),
                                (20, 60), (-20, 60), (15, -75), (30, 50), (-25, 10), (0, 90),
                                (0, -90), (5, 89.9), (1, -89), (-3, -45), (45, 60), (90, 0),
                                (-60, 30), (180, 45)]),
      [TME_NOTE,
       "rows tagged series (A = dlambda cos(lat) beyond 30 degrees, where the series has left "
       "the true projection) give that series itself, evaluated in double by this script "
       "from the formula, not PROJ: they check only that the series is carried out as "
       "written"],
      ellipsoid=1, long1=0, origlong=0, origlat=45)
block(2, dedup(near((9, 48)) + [(9, 48), (9, 0), (12, 48), (3, 52), (15, -20), (-1, 70), (19, -70),
                                (9, 90), (9, -90), (27, 40), (0, 10), (-15, 35)]),
      [TME_NOTE, "ellipsoid 4 (Clarke 1880, a = 6378249, b = 6356515)"],
      ellipsoid=4, long1=9, origlong=9, origlat=48)

# 3 Lambert conformal conic, sphere
block(3, dedup(near((0, 45)) + [(0, 0), (0, 45), (10, 45), (0, 30), (0, 60), (40, 30), (-40, 60),
                                (90, 70), (-120, 10), (150, -30), (-60, -60), (0, 90), (80, 90),
                                (0, -80), (180, 0), (-180, 0), (179.9, 40), (-179.9, 40),
                                (180, 60), (-180, -20), (0, -89)]),
      ["left out: the south pole (infinite radius)"],
      lat1=30, lat2=60, long1=0, origlong=0, origlat=45)
block(3, dedup(near((140, -30)) + [(140, 0), (140, -15), (140, -45), (170, -30), (110, -60),
                                   (-160, -10), (60, 20), (140, -90), (100, -90), (140, 80),
                                   (-40, 0), (-40, -30), (-40.1, 10), (-39.9, 10),
                                   (-170, -20), (-30, -40)]),
      ["southern cone (n < 0): the south pole is a point, the north pole is left out "
       "(infinite radius)",
       "the south pole is left out although PROJ has it: the formula raises "
       "tan(45 degrees - lat/2) to the power n, and at lat = -90 degrees in 32 bits that is "
       "tan of the 32-bit pi/2, a negative number (about -2.3e7), so a negative number is "
       "raised to a fractional power and the result is NaN",
       "(-40, lat) is 180 degrees from the central meridian 140: rows tagged seam; "
       "(-170, -20) and (-30, -40) are more than 180 degrees east or west of it "
       "(tagged wrap)"],
      lat1=-15, lat2=-45, long1=140, origlong=140, origlat=-30)

# 4 Lambert conformal conic, ellipsoid
block(4, dedup(near((0, 45)) + [(0, 0), (0, 45), (10, 45), (0, 30), (0, 60), (40, 30), (-40, 60),
                                (90, 70), (-120, 10), (150, -30), (-60, -60), (0, 90),
                                (0, -80), (180, 0), (-180, 0), (179.9, 40), (-179.9, 40)]),
      ["left out: the south pole (infinite radius)"],
      ellipsoid=1, lat1=30, lat2=60, long1=0, origlong=0, origlat=45)
block(4, dedup(near((80, 30)) + [(80, 0), (80, 20), (80, 45), (100, 30), (60, 10), (120, 60),
                                 (20, -20), (-100, 40), (-100.1, 40), (80, 90), (170, 89),
                                 (-160, 35), (-10, 5)]),
      ["standard parallels given in the order 45, 20 (the conic does not depend on the order)",
       "ellipsoid 7 (Everest 1830, a = 6377276.5, b = 6356075.5)"],
      ellipsoid=7, lat1=45, lat2=20, long1=80, origlong=80, origlat=30)

# 5 Lambert azimuthal equal-area, polar
POLAR_PTS = [(0, 90), (0, 0), (90, 0), (-90, 0), (180, 0), (-180, 0), (45, 45), (-135, 30),
             (0, 45), (0, 60), (120, 10), (-60, -30), (30, -60), (150, -89), (0, -90), (90, -90),
             (179.9, 20), (-179.9, 20), (0, 89.999), (270, 45), (-300, 70)]
block(5, dedup(near((0, 45)) + POLAR_PTS),
      ["the south pole is given by PROJ at latitude -89.99999999 (tagged limit), PROJ "
       "refusing the antipode of the centre; the difference from the limit is below 1e-16"],
      angle1=180, origlong=0, origlat=45)
block(5, dedup(near((30, 60)) + POLAR_PTS + [(0, 31), (0, 29), (45, 30)]),
      ["central angle 60: rows tagged cap lie farther than 60 degrees from the pole; the "
       "program draws them on the circle of radius sin(30 degrees) at their own longitude, "
       "so PROJ is given the point of the same longitude at latitude 30"],
      angle1=60, origlong=30, origlat=60)

ROT_NOTE = ("32 bits: the rotation into the frame of the oblique centre returns the latitude "
            "there as asin(vz); within about 0.05 degree of the centre vz rounds to within a "
            "few units in the last place of 1 and asin magnifies that: a point at the centre "
            "can land up to about 3.5e-4 radian (0.02 degree) off.  Rows near the centre carry "
            "this in their tolerance; a map whose origin is the oblique centre would carry it "
            "in its offsets, so every row here has its origin elsewhere")
ROT2_NOTE = ("32 bits: the rotation loses up to about 3.5e-4 radian at the oblique centre, as "
             "in the first block; the origin is off the centre")

# 6 Lambert azimuthal equal-area, oblique
OBL_PTS = [(0, 0), (90, 0), (-90, 0), (180, 0), (0, 90), (0, -90), (30, 30), (-30, 60),
           (120, 45), (-150, -20), (60, -60), (179.9, 10), (-179.9, -10)]
block(6, dedup(near((10, 30)) + OBL_PTS + [(0, 45), (180, -44), (0, 44.9), (0.1, 45)]),
      ["PROJ laea with +lat_0 and +lon_0 at the oblique centre: the program's frame has new "
       "longitude 0 south of the centre, drawn down, and new longitude 90 east, drawn right: "
       "north up, east right, as PROJ",
       "left out: the antipode of the centre (180, -45), where the azimuth is undefined",
       ROT_NOTE],
      angle1=180, oblong=0, oblat=45, origlong=10, origlat=30)
block(6, dedup(near((25, -30)) + OBL_PTS + [(20, -35), (20, 55), (20, 54), (110, -35), (-70, -35)]),
      ["central angle 90: rows tagged cap lie farther than 90 degrees from the centre; "
       "the program draws them on the circle of radius sin(45 degrees) at their own "
       "azimuth, so PROJ is given the point at 90 degrees from the centre on the same "
       "azimuth (computed in double by this script)", ROT2_NOTE],
      angle1=90, oblong=20, oblat=-35, origlong=25, origlat=-30)

# 7 stereographic, polar
block(7, dedup(near((0, 45)) + [q for q in POLAR_PTS if q[1] > -90] + [(0, -60), (45, -80)]),
      ["PROJ stere with +R=0.5: the program's radius is tan(c/2), PROJ's 2R tan(c/2)",
       "left out: the south pole (infinite radius)"],
      angle1=180, origlong=0, origlat=45)
block(7, dedup(near((0, 45)) + POLAR_PTS + [(0, 31), (0, 29)]),
      ["central angle 60: rows tagged cap are drawn on the circle of radius tan(30 degrees) "
       "at their own longitude; PROJ is given the point of that longitude at latitude 30"],
      angle1=60, origlong=0, origlat=45)

# 8 stereographic, oblique
block(8, dedup(near((10, 30)) + OBL_PTS + [(0, 45), (180, -40), (0, -40)]),
      ["PROJ stere with +R=0.5 and +lat_0, +lon_0 at the oblique centre",
       "left out: the antipode of the centre (180, -45) (infinite radius); points near it "
       "have large radii, and 32-bit rounding of the rotation grows with them (see the "
       "tolerance of each row)", ROT_NOTE],
      angle1=180, oblong=0, oblat=45, origlong=10, origlat=30)
block(8, dedup(near((140, -55)) + OBL_PTS + [(150, -60), (150, 30), (150, 29), (-30, -30),
                                              (60, -50)]),
      ["central angle 90: rows tagged cap are drawn on the circle of radius tan(45 "
       "degrees) = 1 at their own azimuth; PROJ is given the point 90 degrees from the "
       "centre on the same azimuth", ROT2_NOTE],
      angle1=90, oblong=150, oblat=-60, origlong=140, origlat=-55)

# 9 orthographic, polar
block(9, dedup(near((0, 45)) + POLAR_PTS + [(0, -30), (60, -45)]),
      ["rows tagged far lie beyond the equator: the program's radius sin(c) decreases again, "
       "so it draws (lon, lat) where (lon, -lat) is drawn; PROJ is given (lon, -lat)"],
      angle1=180, origlong=0, origlat=45)
block(9, dedup(near((0, 45)) + POLAR_PTS + [(0, 31), (0, 29)]),
      ["central angle 60: rows tagged cap are drawn on the circle of radius sin(60 degrees) "
       "at their own longitude; PROJ is given the point of that longitude at latitude 30"],
      angle1=60, origlong=0, origlat=45)

# 10 orthographic, oblique
block(10, dedup(near((0, 45)) + OBL_PTS + [(180, -45), (0, -44), (0, -46)]),
      ["PROJ ortho with +lat_0 and +lon_0 at the oblique centre",
       "rows tagged far lie more than 90 degrees from the centre: the program draws them "
       "where their mirror image through the plane of the horizon is drawn; PROJ is given "
       "that mirror point (same azimuth, distance 180 - c)"],
      oblong=0, oblat=45, origlong=0, origlat=45)
block(10, dedup(near((-120, -25)) + OBL_PTS + [(-120, -25), (60, 25), (-120, 65), (-30, 0)]),
      ["rows tagged far: as in the first block; the central angle does not matter here"],
      angle1=70, oblong=-120, oblat=-25, origlong=-120, origlat=-25)

# 11 perspective, polar
block(11, dedup(near((0, 45)) + [(0, 90), (0, 60), (45, 45), (90, 35), (180, 40), (-180, 40),
                                 (-135, 50), (120, 31), (0, 30.5), (179.9, 60), (-179.9, 60),
                                 (0, 89.999), (270, 45), (-300, 70), (0, 0), (90, -60)]),
      ["central angle 60: viewpoint 1/sin(30 degrees) = 2 radii from the centre; the program "
       "scales by cos(30)/(1 - sin(30)) relative to PROJ's nsper, so PROJ is run with "
       "R = s and h = s (1/q - 1), s = p/(1 - q), p = cos(angle/2), q = sin(angle/2): the "
       "horizon is the unit circle",
       "points beyond the horizon (latitude below 30 degrees) are left out: the program "
       "draws them by the same formula without a visibility test, PROJ refuses them"],
      angle1=60, origlong=0, origlat=45)
block(11, dedup(near((0, 75)) + [(0, 90), (0, 61), (90, 70), (-45, 80), (180, 65), (-180, 65),
                                 (135, 88), (-100, 60.5), (270, 75)]),
      ["central angle 120: viewpoint 1/sin(60 degrees) = 1.1547 radii from the centre, "
       "horizon at latitude 60; R and h as in the first block",
       "points beyond the horizon are left out (the program draws them without a "
       "visibility test, PROJ refuses them)"],
      angle1=120, origlong=0, origlat=75)

# 12 perspective, oblique
block(12, dedup(near((0, 45)) + [(0, 45), (0, 75), (0, 16), (30, 45), (-30, 45), (45, 60),
                                 (180, 80), (-40, 30), (20, 20), (0, 90)]),
      ["central angle 60, oblique centre (0, 45): PROJ nsper with +lat_0, +lon_0 at the "
       "centre; R and h as for projection 11",
       "points beyond the horizon are left out (the program draws them without a "
       "visibility test, PROJ refuses them)"],
      angle1=60, oblong=0, oblat=45, origlong=0, origlat=45)
block(12, dedup(near((30, -10)) + [(30, -10), (60, -10), (0, -10), (30, 30), (30, -50),
                                   (90, 5), (-20, -40), (100, -10), (30, 68), (-45, 10)]),
      ["central angle 20: viewpoint 1/sin(10 degrees) = 5.76 radii from the centre, "
       "horizon 80 degrees from the centre",
       "points beyond the horizon are left out (the program draws them without a "
       "visibility test, PROJ refuses them)"],
      angle1=20, oblong=30, oblat=-10, origlong=30, origlat=-10)

# 13 polyconic
block(13, dedup(near((0, 45)) + world(0, [(10, 45), (90, 60), (0, 0.5), (50, -1e-3)])),
      ["32 bits: just off the equator (1 - cos E)/tan(lat) cancels: at (50, -0.001) the "
       "32-bit model loses 6.6e-6"], long1=0, origlong=0, origlat=45)
block(13, dedup(near((-30, 10)) + world(-30, [(180, 20), (-180, -20), (170, 40), (-170, 40)])),
      ["(180, 20) and (-180, -20) are the antimeridian, 150 degrees from the central meridian "
       "-30; (170, 40) lies 200 degrees east of it (tagged wrap: the value is for -160 "
       "degrees)"],
      long1=-30, origlong=-30, origlat=10)

# 14 IMW polyconic
block(14, dedup([(0, 40), (0.001, 40.001), (-0.5, 40.5), (0, 44), (2, 40), (2, 44), (-2, 40),
                 (-2, 44), (-3, 42), (3, 42), (1, 41), (-1.5, 43.5), (3, 40), (3, 44),
                 (0, 42), (6, 38), (-6, 46), (10, 30), (-10, 55), (20, 70), (30, 50),
                 (0, 89), (-45, 20), (60, 35)]),
      ["PROJ imw_p with +lon_1 = long2 - long1 (its true-scale meridian counted from the "
       "central one); the sheet is bounded by 40 and 44; points far off the sheet follow "
       "the same construction in both"],
      ellipsoid=1, long1=0, long2=2, lat1=40, lat2=44, origlong=0, origlat=40)
block(14, dedup([(12, 0), (13, 0), (12.001, 0.001), (11.5, 0.5), (12, 4), (14, 0), (14, 4),
                 (10, 4), (9, 2), (15, 2), (16, 3.5), (8, 1), (12, -2), (20, 6), (4, -5),
                 (12, 30), (13, 0.0001), (102, 10)]),
      ["sheet bounded by the equator and 4 degrees, central meridian 12, true-scale "
       "meridian 14, ellipsoid 3 (Hayford 1909): equator points lie at (dlambda, 0) "
       "before the offsets, continuous with their neighbours",
       "32 bits: just off the equator the parallel's radius R = cot(lat)/sqrt(1 - e2 sin2) "
       "is huge and R^2 - x^2 cancels: at latitude 0.001 degree the 32-bit model loses "
       "1.7e-5"],
      ellipsoid=3, long1=12, long2=14, lat1=0, lat2=4, origlong=12, origlat=0)
block(14, dedup([(-66, -48), (-65.999, -47.999), (-66, -44), (-64, -48), (-64, -44),
                 (-68, -48), (-69, -46), (-63, -46), (-66, -46), (-70, -50), (-60, -42),
                 (-80, -60), (-40, -30), (-66, -89), (-66, -20), (-100, -45)]),
      ["southern sheet bounded by -48 and -44, central meridian -66, true-scale meridian "
       "-64, ellipsoid 5 (Clarke 1866)"],
      ellipsoid=5, long1=-66, long2=-64, lat1=-48, lat2=-44, origlong=-66, origlat=-48)

# 15 Mercator, sphere
block(15, dedup(near((0, 45)) + [q for q in world(0, [(10, 85), (-20, -89), (170, 89.9),
                                                     (200, 10), (-250, -20)])
                                 if abs(q[1]) < 90]),
      ["left out: the poles (infinite y)", "the program's central meridian is 0 whatever "
       "long1 is; (200, 10) and (-250, -20) are tagged wrap (values for -160 and 110)"],
      origlong=0, origlat=45)

# 16 Mercator, ellipsoid
block(16, dedup(near((0, 45)) + [q for q in world(0, [(0, 60), (10, 85), (-20, -89), (200, 10)])
                                 if abs(q[1]) < 90]),
      ["left out: the poles (infinite y)"],
      ellipsoid=1, origlong=0, origlat=45)
block(16, dedup(near((100, -20)) + [(100, -20), (0, 0), (0, 45), (0, 60), (-120, -70),
                                    (150, 30), (180, 80), (-180, -80), (179.9, 0)]),
      ["ellipsoid 6 (Bessel 1841, a = 6377397, b = 6356079)", "left out: the poles"],
      ellipsoid=6, origlong=100, origlat=-20)

# 17 gnomonic, polar
block(17, dedup(near((0, 45)) + [(0, 90), (0, 45), (90, 45), (-90, 45), (180, 45), (-180, 45),
                                 (30, 60), (-150, 10), (120, 1), (0, 80), (45, 5), (0, -45),
                                 (60, -30), (-135, -80), (179.9, 30), (0, -90)]),
      ["rows tagged far lie south of the equator: the program's radius cos/sin turns "
       "negative and the point lands where its antipode is drawn; PROJ is given the "
       "antipode (lon + 180, -lat)",
       "left out: the equator (the program gives radius 1e20)"],
      origlong=0, origlat=45)

# 18 gnomonic, oblique
block(18, dedup(near((10, 30)) + [(0, 45), (0, 0), (30, 30), (-30, 60), (90, 45), (180, 60),
                                 (60, 10), (-60, 20), (0, -30), (180, -30), (90, -10),
                                 (0, 90)]),
      ["PROJ gnom with +lat_0, +lon_0 at the oblique centre; rows tagged far are more than "
       "90 degrees from the centre and PROJ is given their antipode",
       "left out: points 90 degrees from the centre (infinite radius)", ROT_NOTE],
      oblong=0, oblat=45, origlong=10, origlat=30)
block(18, dedup(near((-95, 35)) + [(-100, 40), (-80, 30), (-120, 50), (-100, 80), (-100, 0),
                                    (-60, 45), (-150, 20), (80, -40), (60, -20), (0, 0)]),
      ["oblique centre (-100, 40); rows tagged far as in the first block", ROT2_NOTE],
      oblong=-100, oblat=40, origlong=-95, origlat=35)

# 19 Albers equal-area conic, one standard parallel
block(19, dedup(near((0, 45)) + world(0, [(0, 30), (0, 60), (90, 30), (200, 10)])),
      ["PROJ aea with both standard parallels at lat1 (cone constant sin(lat1), the "
       "program's one-parallel form)",
       "central meridian 0 whatever long1 is"],
      lat1=30, origlong=0, origlat=45)
block(19, dedup(near((0, -50)) + world(0, [(0, -50), (60, -30)])),
      ["southern cone: lat1 = -50"],
      lat1=-50, origlong=0, origlat=-50)

# 20 Bonne
block(20, dedup(near((0, 45)) + world(0, [(0, 30), (60, 30), (200, 10)])),
      ["central meridian 0 whatever long1 is"],
      lat1=30, origlong=0, origlat=45)
block(20, dedup(near((0, -40)) + world(0, [(0, -40), (-100, -10)])),
      ["southern standard parallel: lat1 = -40"],
      lat1=-40, origlong=0, origlat=-40)

# 21 Werner
block(21, dedup(near((0, 45)) + world(0, [(0, 0), (90, 0), (45, 45), (200, 10)])),
      ["PROJ bonne with lat_1 = 90: Bonne's radius cot(lat1) + lat1 - lat becomes "
       "90 degrees - lat, which is Werner"],
      origlong=0, origlat=45)

# 22 sinusoidal
block(22, dedup(near((0, 45)) + world(0, [(1 / math.pi * 180, 60), (200, 10), (-200, -10)])),
      ["central meridian 0 whatever long1 is"], origlong=0, origlat=45)

# 23 Lambert cylindrical equal-area
block(23, dedup(near((0, 45)) + world(0, [(1 / math.pi * 180, 30), (200, 10)])),
      ["central meridian 0 whatever long1 is; standard parallel the equator"],
      origlong=0, origlat=45)

# 24 Mollweide
MOLL_NOTE = ("PROJ moll with R = 1/sqrt(2) (the program's world spans x in [-2, 2]); the "
             "program reads the auxiliary angle from a table of whole degrees rounded to 0.1 "
             "degree and interpolates, PROJ solves the equation: the tolerance of each row "
             "carries the difference")
block(24, dedup(near((0, 45)) + world(0, [(0, 44.5), (0, -44.5), (45, 72), (-30, 72.3),
                                          (100, 89.5), (10, 1), (-80, 85.5)])),
      [MOLL_NOTE], long1=0, origlong=0, origlat=45)
block(24, dedup(near((150, 10)) + world(150, [(-170, 20), (-30, 40), (180, -30), (-180, -30)])),
      [MOLL_NOTE, "(-170, 20) is 40 degrees east of the central meridian 150 once the "
       "difference is brought into (-180, 180] (tagged wrap); (180, -30) and (-180, -30) "
       "are the antimeridian, 30 degrees east of it"],
      long1=150, origlong=150, origlat=10)

# 25 Van der Grinten
VDG32_NOTE = ("32 bits: the circle construction cancels near the equator (the parallel's "
              "radius m grows as 1/(t - w), t - w being of second order in the latitude) and "
              "near the central meridian (the meridian's radius r grows as pi/(2 dlambda)); "
              "the figures below are the 32-bit model's loss, e.g. 2.6e-4 at (60, 1) and "
              "5.6e-4 at (100, 0.1)")
VDG_NOTE = ("PROJ vandg with R = 1/pi (the world fills the unit circle); rows tagged snap "
            "lie within 0.5 degree of the central meridian, which the program draws on "
            "it: PROJ is given the central meridian's longitude")
block(25, dedup(near((0, 45)) + world(0, [(90, 0), (0.3, 30), (40, 90), (90, 45), (-90, -45),
                                          (0.7, 30), (60, 1), (100, 0.1), (170, -0.01),
                                          (-30, 89.99)])),
      [VDG_NOTE, VDG32_NOTE], long1=0, origlong=0, origlat=45)
block(25, dedup(near((-90, 20)) + world(-90, [(120, 10), (80, -30), (-89.6, 60)])),
      [VDG_NOTE, "(120, 10) lies 210 degrees east of the central meridian -90 (tagged wrap: "
       "the value is for -150 degrees); (80, -30) is 170 degrees east"],
      long1=-90, origlong=-90, origlat=20)


# --------------------------------------------------------------------------


def ceil2(v):
    """Round a tolerance up to two significant digits."""
    if v <= 0.0:
        return v
    e = math.floor(math.log10(v)) - 1
    return math.ceil(v / 10.0 ** e - 1e-9) * 10.0 ** e


# Blocks whose double model differs from PROJ by method (documented in the note).
METHOD_LIMIT = {1: 1e-7, 2: 1e-2, 24: 1e-2, 14: 1e-7}
MODEL_LIMIT = 1e-7


# The rotation of projections 6, 8 and 18 returns the latitude in the frame of
# the oblique centre as asin(vz), in 32 bits.  Near the centre vz is within a
# few units in the last place of 1, and asin magnifies that: an error d in vz
# moves the point by up to min(sqrt(2 d), d / sin c) radians (c the distance
# from the centre).  d = 2.4e-7 (four units in the last place of 1) is taken,
# whatever the 32-bit model happened to give, and multiplied by the kernel's
# dr/dc.
ROT_VZ = 2.4e-7


def rotation_loss(iproj, p, lon, lat):
    if iproj not in (6, 8, 18):
        return 0.0
    _, c = to_frame(p, lon, lat)
    if iproj in (6, 8) and c > p["angle1"]:
        return 0.0
    if iproj == 18 and c > 90.0:
        c = 180.0 - c
    cr = math.radians(c)
    dc = min(math.sqrt(2.0 * ROT_VZ), ROT_VZ / max(math.sin(cr), 1e-30))
    if iproj == 6:
        k = 0.5 * math.cos(cr / 2.0)
    elif iproj == 8:
        k = 0.5 / math.cos(cr / 2.0) ** 2
    else:
        k = 1.0 / math.cos(cr) ** 2
    return k * dc


# Worked values each kernel is documented to give (hand-checked figures, before
# the origin offsets unless `origin` is set).  The generator stops when PROJ,
# through the same mapping as the table, disagrees with one of them.
R1 = math.degrees(1.0)
WORKED = [
    # (iproj, parameters, lon, lat, x, y, tolerance, origin)
    (1, {}, 30, 0, 0.549306, 0.0, 1e-6, False),
    (1, {}, 0, 45, 0.0, 0.785398, 1e-6, False),
    (1, {}, 120, 30, 0.972955, 2.284521, 1e-6, False),
    (1, {}, 180, -10, 0.0, 3.316126, 1e-6, False),
    (2, {}, 0, 45, 0.0, 0.7815675, 1e-7, False),
    (2, {}, 3, 45, 0.0370862, 0.7822544, 1e-7, False),
    (15, {}, 0, 45, 0.0, 0.881374, 1e-6, False),
    (16, {}, 0, 45, 0.0, 0.876635, 1e-6, False),
    (16, {}, 0, 60, 0.0, 1.311151, 1e-6, False),
    (23, {}, R1, 30, 1.0, 0.5, 1e-7, False),
    (22, {}, R1, 60, 0.5, 1.047198, 1e-6, False),
    (24, {}, 0, 90, 0.0, 1.0, 1e-7, False),
    (24, {}, 180, 0, 2.0, 0.0, 1e-7, False),
    (24, {}, 0, 44.5, 0.0, 0.586372, 1e-3, False),   # table angle 35.9 degrees
    (24, {}, 0, -44.5, 0.0, -0.586372, 1e-3, False),
    (25, {}, 90, 0, 0.5, 0.0, 1e-6, False),
    (25, {}, 180, 0, 1.0, 0.0, 1e-6, False),
    (25, {}, 0.3, 30, 0.0, 0.171573, 1e-6, False),
    (25, {}, 40, 90, 0.0, 1.0, 1e-6, False),
    (25, {}, 90, 45, 0.467321, 0.283955, 1e-6, False),
    (25, {}, -90, -45, -0.467321, -0.283955, 1e-6, False),
    (3, {}, 0, 0, 0.0, 0.0, 1e-7, False),
    (3, {}, 0, 45, 0.0, 0.8387257, 1e-7, False),
    (3, {}, 10, 45, 0.1188729, 0.8461583, 1e-7, False),
    (4, {}, 0, 45, 0.0, 0.8341960, 1e-7, False),
    (4, {}, 10, 45, 0.1190867, 0.8416431, 1e-7, False),
    (19, {}, 0, 30, 0.0, 0.0, 1e-7, False),
    (19, {}, 0, 60, 0.0, 0.4927371, 1e-7, False),
    (19, {}, 90, 30, 1.2247449, 0.5073059, 1e-7, False),
    (19, {}, 0, -90, 0.0, -1.2679492, 1e-7, False),
    (20, {}, 0, 30, 0.0, 0.0, 1e-7, False),
    (20, {}, 60, 30, 0.8660254, 0.2320508, 1e-7, False),
    (20, {}, 0, 90, 0.0, 1.0471976, 1e-7, False),
    (21, {}, 0, 90, 0.0, 0.0, 1e-7, False),
    (21, {}, 0, 0, 0.0, -1.5707963, 1e-7, False),
    (21, {}, 90, 0, 1.3217795, -0.8487049, 1e-7, False),
    (21, {}, 45, 45, 0.5102237, -0.5970947, 1e-7, False),
    (5, {}, 0, 0, 0.0, -0.7071068, 1e-7, False),
    (5, {}, 90, 0, 0.7071068, 0.0, 1e-7, False),
    (5, {}, 0, -90, 0.0, -1.0, 1e-7, False),
    (5, {"angle1": 60}, 0, 0, 0.0, -0.5, 1e-7, False),
    (5, {"angle1": 60}, 0, 45, 0.0, -0.3826834, 1e-7, False),
    (11, {"angle1": 60}, 0, 90, 0.0, 0.0, 1e-7, False),
    (11, {"angle1": 60}, 0, 30.0000001, 0.0, -1.0, 1e-6, False),
    (12, {"angle1": 60, "oblat": 90}, 0, 90, 0.0, 0.0, 1e-7, False),
    (12, {"angle1": 60, "oblat": 90}, 0, 30.0000001, 0.0, -1.0, 1e-6, False),
    (10, {"oblat": 90}, 0, 0, 0.0, -1.0, 1e-7, False),
    (10, {"oblat": 90}, 90, 0, 1.0, 0.0, 1e-7, False),
    (10, {"oblat": 90}, 0, -30, 0.0, -0.8660254, 1e-7, False),
    (13, {}, 0, 0, 0.0, 0.0, 1e-7, False),
    (13, {}, 90, 0, 1.5707963, 0.0, 1e-7, False),
    (13, {}, 10, 45, 0.1231004, 0.7930039, 1e-7, False),
    (13, {}, 90, 60, 0.5646126, 1.5039412, 1e-7, False),
    (14, dict(long2=2, lat1=40, lat2=44), 0, 40, 0.0, 0.0, 1e-6, False),
    (14, dict(long2=2, lat1=40, lat2=44), 0, 44, 0.0, 0.069635, 1e-6, False),
    (14, dict(long2=2, lat1=40, lat2=44), 2, 40, 0.026775, 0.000300, 1e-6, False),
    (14, dict(long2=2, lat1=40, lat2=44), 2, 44, 0.025148, 0.069940, 1e-6, False),
    (14, dict(long2=2, lat1=40, lat2=44), -3, 42, -0.038938, 0.035493, 1e-6, False),
    (14, dict(long2=2, lat1=40, lat2=44), 3, 42, 0.038938, 0.035493, 1e-6, False),
    (14, dict(long2=2, lat1=0, lat2=4), 1, 0, 0.0174533, 0.0, 1e-7, False),
    # with the default origin (0, 45)
    (15, {}, 0, 0, 0.0, -0.8814, 1e-4, True),
    (17, {}, 0, 90, 0.0, 1.0, 1e-7, True),
    (7, {}, 0, 90, 0.0, math.tan(math.radians(22.5)), 1e-7, True),
    (9, {}, 0, 90, 0.0, math.sin(math.radians(45)), 1e-7, True),
    (7, {"angle1": 60, "origlat": 90}, 135, -20, math.tan(math.radians(30)) * math.sin(math.radians(135)),
     -math.tan(math.radians(30)) * math.cos(math.radians(135)), 1e-7, True),
    (9, {"angle1": 60, "origlat": 90}, 135, -20, math.sin(math.radians(60)) * math.sin(math.radians(135)),
     -math.sin(math.radians(60)) * math.cos(math.radians(135)), 1e-7, True),
]


def check_worked():
    for iproj, over, lon, lat, wx, wy, tol, with_origin in WORKED:
        p = dict(DEFAULTS)
        p.update(over)
        args = command_for(iproj, p)
        if iproj == 19:
            args += " +lat_0=%g" % p["lat1"]     # the Albers kernel's own origin
        c, why = classify(iproj, p, lon, lat)
        pts = [(c[0], c[1])]
        if with_origin:
            pts.append((p["origlong"], p["origlat"]))
        res = run_proj(args, pts)
        x, y = res[0][0], res[0][1] + c[3]
        if with_origin:
            x, y = x - res[1][0], y - res[1][1]
        if not (abs(x - wx) <= tol and abs(y - wy) <= tol):
            sys.exit("worked value of projection %d at (%g, %g): (%.7f, %.7f), PROJ gives "
                     "(%.7f, %.7f)" % (iproj, lon, lat, wx, wy, x, y))
    sys.stderr.write("%d worked values agree with PROJ\n" % len(WORKED))


def main():
    check_worked()
    out = []
    out.append("# Reference table of the 25 map projections (projlln after sllorig).")
    out.append("# Made by make_projections.py with %s." % proj_version())
    out.append("# Format: see README.md.  x, y in map units, origin (origlong, origlat) at (0, 0).")
    summary = []
    nblock = 0
    for iproj, p, points, notes in BLOCKS:
        nblock += 1
        args = command_for(iproj, p)
        rows, left = [], []
        origin = (p["origlong"], p["origlat"])
        cl, why = classify(iproj, p, *origin)
        if cl is None or cl[2] not in ("pt", "branch"):
            sys.exit("block %d: the origin needs a mapped point" % nblock)
        # every seam row gets its mirror on the other side of the seam
        full = []
        for lon, lat in points:
            full.append((lon, lat))
            c, why = classify(iproj, p, lon, lat)
            if c is not None and c[2] == "seam":
                mirror = (c[0] - 2.0 * (c[0] - (p["long1"] if iproj in READS_LONG1 else 0.0)),
                          lat)
                if all(abs(mirror[0] - q[0]) > 1e-9 or q[1] != lat for q in points + full):
                    full.append(mirror)
        for lon, lat in full:
            c, why = classify(iproj, p, lon, lat)
            if c is None:
                left.append((why, "(%g, %g)" % (lon, lat)))
                continue
            rows.append((lon, lat) + c)
        pp = [(origin[0], origin[1])] + [(r[2], r[3]) for r in rows]
        res = run_proj(args, pp)
        if res[0] is None:
            sys.exit("block %d: PROJ refuses the origin" % nblock)
        ox, oy = res[0]
        m64 = Maths(float)
        sm = model(iproj, p, m64)
        ox64, oy64 = sm(math.radians(origin[0]), math.radians(origin[1]))
        lines = []
        worst_method = worst_float = worst_rot = 0.0
        lossy = []
        for r, pr in zip(rows, res[1:]):
            lon, lat, plon, plat, tag, yadd, src = r
            if src == "series":
                x, y = sm(math.radians(lon), math.radians(lat))
                x, y = x - ox64, y - oy64
            else:
                if pr is None:
                    sys.exit("block %d: PROJ refuses (%g, %g) given for (%g, %g)"
                             % (nblock, plon, plat, lon, lat))
                x, y = pr[0] - ox, pr[1] + yadd - oy
            dx, dy = model_xy(iproj, p, float, lon, lat)
            fx, fy = model_xy(iproj, p, F, lon, lat)
            method = max(abs(dx - x), abs(dy - y))
            flt = max(abs(fx - dx), abs(fy - dy))
            if not (method <= METHOD_LIMIT.get(iproj, MODEL_LIMIT)):
                sys.exit("block %d (%d): model and PROJ disagree at (%g, %g) tag %s: "
                         "model (%.9f, %.9f) PROJ (%.9f, %.9f)"
                         % (nblock, iproj, lon, lat, tag, dx, dy, x, y))
            if not math.isfinite(flt):
                left.append(("in 32-bit arithmetic the formula gives no finite value",
                             "(%g, %g) (32-bit (%g, %g), PROJ (%.6f, %.6f))"
                             % (lon, lat, fx, fy, x, y)))
                sys.stderr.write("block %d (%d): 32-bit model not finite at (%g, %g)\n"
                                 % (nblock, iproj, lon, lat))
                continue
            raw = max(1.0, abs(x + ox), abs(y + oy), abs(ox), abs(oy))
            rot = rotation_loss(iproj, p, lon, lat) + rotation_loss(iproj, p, *origin)
            tol = ceil2(2e-6 * raw + 1.05 * method + 4.0 * flt + rot)
            worst_rot = max(worst_rot, rot)
            if flt > 1e-6:
                lossy.append("(%g, %g) %.2g" % (lon, lat, flt))
            worst_method = max(worst_method, method)
            worst_float = max(worst_float, flt)
            lines.append((lon, lat, x, y, tol, tag))
        common = min(t[4] for t in lines)
        widest = max(lines, key=lambda t: t[4])
        out.append("")
        out.append("block %d %s" % (iproj, NAMES[iproj]))
        out.append("params " + " ".join("%s=%s" % (k, ("%d" % p[k]) if k == "ellipsoid"
                                                   else ("%.12g" % p[k])) for k in PARAM_ORDER))
        out.append("command proj -f %s %s" % (PROJ_FMT, args))
        out.append("tolerance %.2g" % common)
        for n in notes:
            out.append("note " + n)
        reasons = []
        for why, pt in left:
            if why not in reasons:
                reasons.append(why)
        for why in reasons:
            out.append("note left out, %s: %s" % (why, ", ".join(pt for w, pt in left if w == why)))
        out.append("note origin: PROJ gives (%.12f, %.12f), subtracted from every row"
                   % (ox, oy))
        out.append("note tolerances: 2e-6 per unit of the largest raw coordinate, plus the "
                   "method difference (largest here %.2g) and four times the 32-bit loss "
                   "(largest here %.2g)%s; the widest row is (%g, %g), with %.2g"
                   % (worst_method, worst_float,
                      "" if iproj not in (6, 8, 18) else
                      ", plus the loss of the rotation near the oblique centre (largest "
                      "here %.2g)" % worst_rot, widest[0], widest[1], widest[4]))
        if lossy:
            out.append("note 32-bit loss above 1e-6 (32-bit model against double): "
                       + ", ".join(lossy))
        for lon, lat, x, y, tol, tag in lines:
            x, y = (0.0 if abs(x) < 5e-13 else x), (0.0 if abs(y) < 5e-13 else y)
            out.append("%.12g %.12g %.12f %.12f %.2g %s" % (lon, lat, x, y, tol, tag))
        out.append("end")
        summary.append((iproj, len(lines), worst_method, worst_float, common, widest[4]))
    sys.stdout.write("\n".join(out) + "\n")
    for s in summary:
        sys.stderr.write("proj %2d rows %2d method %.2g float %.2g tol %.2g..%.2g\n" % s)


if __name__ == "__main__":
    main()
