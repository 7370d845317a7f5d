#pragma once

#include <QString>
#include <string>

namespace k9r {

// Where a language written without blanks may break a line: a zero-width
// space in the language file, which no menu shows.
inline constexpr char16_t kWordBreakHint = u'\u200B';

// A toolbar caption on two lines when it is long, so that the whole bar fits
// an 800-pixel screen. It breaks between words only: at the blank, hyphen
// or word-break hint nearest the middle; a caption with none of them stays
// on one line. The hints themselves never show.
QString TwoLineCaption(const std::string& caption);

}  // namespace k9r
