// Long toolbar captions break between words, in every language.
#include <gtest/gtest.h>

#include "app/ToolbarCaption.h"

namespace k9r {
namespace {

TEST(ToolbarCaptionTest, BreaksBetweenWordsOnly) {
  const struct {
    std::string caption;
    QString shown;
  } cases[] = {
      {"Load", "Load"},
      {"Read Setup Data", "Read\nSetup Data"},
      {"1000h-MEM-TABLE", "1000h-\nMEM-TABLE"},
      {"CLOSE MEM-TABLE", "CLOSE\nMEM-TABLE"},
      {"1000h-\u8a18\u61b6\u9ad4\u8868", "1000h-\n\u8a18\u61b6\u9ad4\u8868"},
      // Chinese breaks where the language file's zero-width space says,
      // which shows nowhere.
      {"\u8b80\u53d6\u200b\u8a2d\u5b9a\u8cc7\u6599", "\u8b80\u53d6\n\u8a2d\u5b9a\u8cc7\u6599"},
      {"\u95dc\u9589\u200b\u8a18\u61b6\u9ad4\u8868", "\u95dc\u9589\n\u8a18\u61b6\u9ad4\u8868"},
      {"\u7279\u6b8a\u200b\u529f\u80fd", "\u7279\u6b8a\u529f\u80fd"},
      // Without a place between words it stays whole.
      {"\u8b80\u53d6\u8a2d\u5b9a\u8cc7\u6599", "\u8b80\u53d6\u8a2d\u5b9a\u8cc7\u6599"},
  };
  for (const auto& c : cases) EXPECT_EQ(TwoLineCaption(c.caption), c.shown) << c.caption;
}

}  // namespace
}  // namespace k9r
