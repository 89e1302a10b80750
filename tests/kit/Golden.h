#pragma once
// Reference outputs read by a person: a report's print text, an import file, the menu tree.
// A reference lives under tests/ of the source tree and is compared byte for byte.
//
//   EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "payout/data/heti.txt",
//                                  kit::GoldenText::Utf8));
//
// SALVIX_GOLDEN_WRITE=1 in the environment writes what was produced over the reference first; the
// new reference is committed only after someone has read it against the form or the layout.
#include <gtest/gtest.h>

#include <string>

namespace kit {

// How the reference is kept on disk: as the program's Windows-1250 bytes, or as UTF-8 so that a
// person can read it (the text produced is Windows-1250 either way).
enum class GoldenText { Bytes, Utf8 };

// `relative` is a path under tests/ of the source tree.
std::string GoldenPath(const std::string& relative);
// The reference, in the program's encoding.
std::string ReadGolden(const std::string& relative, GoldenText how = GoldenText::Bytes);
// Whether `produced` is the reference; on a difference the message names the file and the
// first line that differs.
::testing::AssertionResult MatchesGolden(const std::string& produced, const std::string& relative,
                                         GoldenText how = GoldenText::Bytes);

}  // namespace kit
