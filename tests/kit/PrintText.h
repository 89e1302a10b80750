#pragma once
// Renders a print file as plain text for report tests, through the same reader the preview and
// the printer use. Lines end with "\n"; markers make the styling visible:
//   <b> ... </b>   bold (an open bold run is closed at the end of its line)
//   <7pt>          the size changes to 7 points (shown before the first character it applies to)
//   <FF>           a line of its own between two pages
//   | - +          box-drawing cells: vertical line, horizontal line, any corner, T or cross
// Text stays Windows-1250, like the program's strings.
#include <string>
#include <string_view>

#include "core/print/NyomtatasOlvaso.h"

namespace kit {

std::string PrintText(std::string_view bytes, const nyomt::Meretek& sizes = {});
std::string PrintFileText(const std::string& path, const nyomt::Meretek& sizes = {});

// Every showing of the print preview closes at once: for report tests that check the print file
// and not the preview. (To drive the preview itself: ui::headless::OnShow<TNyomt>(...).)
void PreviewClosesAtOnce();

}  // namespace kit
