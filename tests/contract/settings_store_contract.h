#pragma once

// One table of cases that every realisation of the settings store passes.
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tunelode::contract {

// `open` gives a store of a new run over the same place, which starts empty;
// the cases use the application name "TunelodeContract".
inline void CheckSettingsStore(const std::function<std::unique_ptr<platform::SettingsStore>()>& open)
{
    const std::string app = "TunelodeContract";
    const auto store = open();
    EXPECT_EQ(store->read(app, "Settings", "NewPattern"), "") << "nothing stored reads as the empty text";

    EXPECT_TRUE(store->write(app, "Settings", "NewPattern", "0"));
    EXPECT_TRUE(store->write(app, "Settings", "NewPattern", "1"));
    EXPECT_EQ(store->read(app, "Settings", "NewPattern"), "1") << "the last write wins";
    EXPECT_EQ(open()->read(app, "Settings", "NewPattern"), "1") << "a later run reads it";

    // Texts written by hand or by another program read back exactly.
    const std::string texts[] = {
        "",    "abc", " lead and trail ", "x;y", "a,b", "a=b", "q\"r", "b\\s", "@at", "@@",
        "ünï", "\t",  "line\nbreak"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(store->write(app, "Settings", "Other", text));
        EXPECT_EQ(open()->read(app, "Settings", "Other"), text);
    }

    EXPECT_TRUE(store->write(app, "Second", "NewPattern", "x"));
    EXPECT_EQ(open()->read(app, "Settings", "NewPattern"), "1") << "sections are apart";
    EXPECT_EQ(open()->read(app, "Second", "NewPattern"), "x");
    EXPECT_EQ(open()->read(app, "Settings", "Absent"), "");
}

} // namespace tunelode::contract
