/*
 * Composes the post-scan window title from the app title, the row count and the megabyte total
 * written in shortest form.
 */
#include "scan/summary_title.h"

#include "scan/app_title.h"
#include "text/number_text.h"

namespace tunelode::scan {

std::string SummaryTitle(std::size_t rowCount, float runningTotal, const platform::NumberLocale& locale)
{
    return std::string(AppTitle) + "   - [" + std::to_string(rowCount) +
           " files found - Consuming: " + text::ShortestText(runningTotal, locale) +
           " Mb] - Right click for menu!";
}

} // namespace tunelode::scan
