#include "scan/summary_title.h"

#include "app/app_title.h"
#include "scan/number_text.h"

namespace tunelode::scan {

std::string SummaryTitle(std::size_t rowCount, float runningTotal, const platform::NumberLocale& locale)
{
    return std::string(app::AppTitle) + "   - [" + std::to_string(rowCount) +
           " files found - Consuming: " + ShortestText(runningTotal, locale) + " Mb] - Right click for menu!";
}

} // namespace tunelode::scan
