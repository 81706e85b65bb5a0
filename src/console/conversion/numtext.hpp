#pragma once
// Texts measured and numbers turned into texts of a chosen or minimal width.
// A text argument is the caller's text with its declared length (its size);
// a written text is filled from its first character and the rest of it is
// set to blanks. A text shorter than the width to be written is lengthened.
#include <string>
#include <string_view>

// Positions (from 1) of the first and last non-blank characters; an all-blank
// text gives its length twice, an empty text 1 and 0.
void textlen(int& first, int& last, std::string_view text);
// The text from its first to its last non-blank character, as textlen finds
// them: an all-blank text keeps its last blank.
std::string_view textspan(std::string_view text);
// The text without its leading and trailing blanks, as printed by callers of textlen.
std::string_view textpart(std::string_view text);
// A line of blanks and tabs only (or empty): no data on it.
inline bool blankline(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}
// The text cut or blank-filled to n characters.
std::string textfit(std::string_view text, std::size_t n);
// A table cell of n characters: the text's first n, or the text
// right-justified with blanks.
std::string textright(std::string_view text, std::size_t n);
// Characters of the decimal form of the value.
void integlen(int& n, int value);
// The integer left-aligned in minimal width; nchar = characters used. When it
// needs more than nmax characters: error report, nmax '9' and nchar = nmax.
void intg2char(std::string& text, int& nchar, int nmax, int value);
void carinm2(std::string& text, int& nchar, int nmax, int value);
// The real in fixed point with ndec decimals and minimal width, at most nmax
// characters (fewer decimals when it must).
void real2charf1(std::string& text, int& nchar, int ndec, int nmax, float value);
// The real in m characters, fixed point or exponent form by its size.
void caream(std::string& text, int m, float value);
// Fixed point of width m with n decimals; an invalid format fills the text with 'X'.
void careafmpn(std::string& text, int m, int n, float value);
// Exponent form of width m with n mantissa digits; an invalid format fills the text with 'X'.
void careaempn(std::string& text, int m, int n, float value);
