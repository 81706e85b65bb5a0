#pragma once
// Subplots and their user-to-centimetre transforms, in the affine form
//   xcm = xcm0 + xx xu + xy yu,   ycm = ycm0 + yx xu + yy yu
// or the limits form (a user box mapped onto a paper box). Modes as the other
// set-up routines, but 6 and 7 act like 4 and 5 on all 35 subplots, every
// even mode shows the dialog, and no mode is refused.

// Makes subplot isub current (1 in modes 4 to 7); returns the one made current.
void ssubplot(int& isub, int inter);
// Stores the affine form of the current subplot (of all in modes 6 and 7).
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter);
// Stores the limits form of the current subplot (of all in modes 6 and 7)
// and the affine form derived from it.
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter);

// The dialogs of the two forms: show the values, ask whether to alter them,
// and if so ask each in turn. They change only their arguments.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy);

// At a plot opening: brings the derived transforms of the current subplot up
// to date with its kept user-to-centimetre form, towards pixels and, when the
// form can be inverted, back from centimetres. A subplot never given a
// transform (a zero matrix) is thus not inverted, and nothing is reported.
void subplotreopen();
