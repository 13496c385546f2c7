/*
 * Builds windows from layouts and records what the program does to them, answering modal dialogs,
 * context menus and message boxes from queues a test fills beforehand. The factory owns those
 * queues and a list of live windows; each window registers itself on construction and removes
 * itself on destruction, so lookups only see windows still alive. A modal show or a menu opening
 * takes the next queued entry and consumes it, so a test queues one entry per expected opening, in
 * the order the openings happen.
 */
#include "tests/fakes/fake_ui.h"

#include <algorithm>

namespace tunelode::fakes {

void FakeDriveList::showEntries(const std::vector<std::string>& entries, std::size_t current)
{
    entries_ = entries;
    current_ = current;
}

std::string FakeDriveList::currentText() const
{
    // An index past the entries, such as 0 with no entries at all, gives an empty string instead
    // of reading out of range.
    return current_ < entries_.size() ? entries_[current_] : std::string();
}

FakeWindow::FakeWindow(FakeWindowFactory& factory, const platform::WindowLayout& layout)
    : layout_(layout), title_(layout.title), factory_(factory)
{
    innerWidth_ = layout.clientWidth;
    innerHeight_ = layout.clientHeight;
    // Each control kind gets its own map keyed by control name; Line controls create nothing, so
    // asking for one by name later throws from get.
    for (const auto& c : layout.controls) {
        switch (c.kind) {
        case platform::ControlKind::Label:
            labels_[c.name] = std::make_unique<FakeLabel>();
            labels_[c.name]->text_ = c.text;
            break;
        case platform::ControlKind::PushButton: buttons_[c.name] = std::make_unique<FakeButton>(); break;
        case platform::ControlKind::ComboBox:
            combos_[c.name] = std::make_unique<FakeComboBox>();
            combos_[c.name]->text_ = c.text;
            break;
        case platform::ControlKind::DriveList: drives_[c.name] = std::make_unique<FakeDriveList>(); break;
        case platform::ControlKind::ListView:
            lists_[c.name] = std::make_unique<FakeListView>();
            lists_[c.name]->setSize(c.width, c.height);
            break;
        case platform::ControlKind::MediaPlayer:
            players_[c.name] = std::make_unique<FakeMediaPlayer>();
            break;
        case platform::ControlKind::Line: break;
        }
    }
    // Counting by layout name keeps the total even after windows are destroyed, while live_ lists
    // only windows still alive.
    factory_.live_.push_back(this);
    ++factory_.createdCount_[layout.name];
}

FakeWindow::~FakeWindow()
{
    auto& live = factory_.live_;
    // Without this erase, find could hand back a destroyed window.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FakeWindow::showModal()
{
    visible_ = true;
    modal_ = true;
    // Scripts queue per layout name, oldest first. The script is moved out and popped before it
    // runs, so a script may queue further scripts for the same layout, and a second showModal with
    // nothing left queued returns at once.
    auto& scripts = factory_.modalScripts_[layout_.name];
    if (!scripts.empty()) {
        auto script = std::move(scripts.front());
        scripts.pop_front();
        script(*this);
    }
    modal_ = false;
}

void FakeWindow::showContextMenu()
{
    // Every opening is counted, including ones with no choice queued.
    ++menuOpenings_;
    if (factory_.menuChoices_.empty())
        return;
    // The choice queue is shared by all windows of the factory; an item with no handler, such as
    // "", closes the menu without running anything.
    const std::string item = factory_.menuChoices_.front();
    factory_.menuChoices_.pop_front();
    auto it = menuHandlers_.find(item);
    if (it != menuHandlers_.end())
        it->second();
}

void FakeWindow::onMenuItem(const std::string& item, std::function<void()> handler)
{
    menuHandlers_[item] = std::move(handler);
}

void FakeWindow::resizeTo(int widthTwips, int heightTwips)
{
    innerWidth_ = widthTwips;
    innerHeight_ = heightTwips;
    if (resize_)
        resize_();
}

std::unique_ptr<platform::Window> FakeWindowFactory::build(const platform::WindowLayout& layout)
{
    return std::make_unique<FakeWindow>(*this, layout);
}

void FakeWindowFactory::whenModal(const std::string& layoutName, std::function<void(FakeWindow&)> script)
{
    modalScripts_[layoutName].push_back(std::move(script));
}

FakeWindow* FakeWindowFactory::find(const std::string& layoutName) const
{
    // Searching from the back makes the most recently created live window of that layout win.
    for (auto it = live_.rbegin(); it != live_.rend(); ++it)
        if ((*it)->layout_.name == layoutName)
            return *it;
    return nullptr;
}

int FakeWindowFactory::created(const std::string& layoutName) const
{
    auto it = createdCount_.find(layoutName);
    return it == createdCount_.end() ? 0 : it->second;
}

bool FakeMessageBoxes::askYesNo(const std::string& title, const std::string& prompt)
{
    shown_.push_back({true, title, prompt});
    // The question is recorded even when no answer is queued; the answer is then No.
    if (answers_.empty())
        return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void FakeMessageBoxes::showError(const std::string& title, const std::string& prompt)
{
    shown_.push_back({false, title, prompt});
}

} // namespace tunelode::fakes
