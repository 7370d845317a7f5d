#include "app/ToolbarCaption.h"

#include <cstdlib>

namespace k9r {

namespace {

// Chinese and Japanese characters are about twice as wide as Latin ones.
bool IsWideCharacter(QChar character) { return character.unicode() >= 0x2E80; }

bool MayBreakAt(QChar character) { return character == ' ' || character == '-' || character == kWordBreakHint; }

}  // namespace

QString TwoLineCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  qsizetype width = 0;
  for (QChar character : text) {
    if (character != kWordBreakHint) width += IsWideCharacter(character) ? 2 : 1;
  }
  qsizetype best = -1;
  const qsizetype middle = text.size() / 2;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (MayBreakAt(text[i]) && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
  }
  QString lines = text;
  if (width > 8 && best >= 0) {
    // A hyphen stays at the end of the first line; a blank or hint goes.
    const qsizetype secondLine = best + 1;
    const qsizetype firstLineEnd = text[best] == '-' ? secondLine : best;
    lines = text.left(firstLineEnd) + "\n" + text.mid(secondLine);
  }
  return lines.remove(QChar(kWordBreakHint));
}

}  // namespace k9r
