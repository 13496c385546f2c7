/*
 * Declares recording versions of the platform's window, control, message box and program
 * interfaces. Controls keep what the program sets in public fields and offer methods a test calls
 * to act as the user, which invoke the handlers the program registered. FakeWindowFactory holds
 * the modal scripts and menu choices that FakeWindow consumes and tracks which windows are alive;
 * FakeMessageBoxes records each box and answers from a queue; FakeProgram turns ending the program
 * into an exception.
 */
#pragma once

#include "platform/ui.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tunelode::fakes {

class FakeWindowFactory;

class FakeLabel : public platform::Label {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }
    std::string text_;
};

class FakeButton : public platform::PushButton {
public:
    void onClick(std::function<void()> handler) override { handler_ = std::move(handler); }
    // A click before any handler is registered does nothing.
    void click()
    {
        if (handler_)
            handler_();
    }
    std::function<void()> handler_;
};

class FakeComboBox : public platform::ComboBox {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    std::string text_;
};

class FakeDriveList : public platform::DriveList {
public:
    std::string currentText() const override;
    std::vector<std::string> entries_;
    std::size_t current_ = 0;

protected:
    // Stores the entries and index as given, with no range check; currentText copes with an index
    // past the end.
    void showEntries(const std::vector<std::string>& entries, std::size_t current) override;
};

class FakeListView : public platform::ListView {
public:
    void setModel(platform::ListViewModel& model) override { model_ = &model; }
    void setSize(int width, int height) override
    {
        width_ = width;
        height_ = height;
    }
    void onColumnClick(std::function<void(int)> handler) override { columnClick_ = std::move(handler); }
    void onMouseDown(MouseDownHandler handler) override { mouseDown_ = std::move(handler); }
    void onKeyDown(std::function<void(int)> handler) override { keyDown_ = std::move(handler); }

    // These three call the stored handler unchecked: calling one before the program has registered
    // it throws std::bad_function_call.
    void clickHeader(int column) { columnClick_(column); }
    // No row under the press is passed as std::nullopt, as for a press below the last row.
    void press(int button, std::optional<std::size_t> rowUnder = std::nullopt)
    {
        mouseDown_(button, rowUnder);
    }
    void key(int code) { keyDown_(code); }

    // Stays null until the program calls setModel.
    platform::ListViewModel* model_ = nullptr;
    int width_ = 0, height_ = 0;
    std::function<void(int)> columnClick_, keyDown_;
    MouseDownHandler mouseDown_;
};

class FakeMediaPlayer : public platform::MediaPlayer {
public:
    void setFileName(const platform::FileLocation& file) override
    {
        fileName_ = file;
        writes_.push_back(file.drive.root + file.below);
    }
    platform::FileLocation fileName() const override { return fileName_; }
    platform::FileLocation fileName_;
    std::vector<std::string> writes_; // root and path of every write; each starts playback from the beginning
};

// A window that records what the logic does to it. Modal showing runs the
// script the test queued for this window's layout, then returns.
class FakeWindow : public platform::Window {
public:
    FakeWindow(FakeWindowFactory& factory, const platform::WindowLayout& layout);
    ~FakeWindow() override;

    // title_ starts as the layout's title and changes only through here.
    void setTitle(const std::string& title) override { title_ = title; }
    std::string title() const override { return title_; }
    void centreOnScreen() override { ++centrings_; }
    void show() override
    {
        visible_ = true;
        ++shows_;
    }
    // Unlike show, this does not count in shows_.
    void showMaximized() override
    {
        visible_ = true;
        maximized_ = true;
    }
    void showModal() override;
    void hide() override { visible_ = false; }
    // Sets closed_ as well as hiding; hide alone leaves closed_ false, which tells the two apart.
    void close() override
    {
        visible_ = false;
        closed_ = true;
    }
    bool isVisible() const override { return visible_; }
    // cursorLog_ keeps every change in order, so one busy spell reads true then false.
    void setBusyCursor(bool busy) override
    {
        busy_ = busy;
        cursorLog_.push_back(busy);
    }
    int innerWidthTwips() const override { return innerWidth_; }
    int innerHeightTwips() const override { return innerHeight_; }
    void onResize(std::function<void()> handler) override { resize_ = std::move(handler); }
    void onCloseRequest(std::function<void()> handler) override { closeRequest_ = std::move(handler); }
    void onSessionEnd(std::function<void()> handler) override { sessionEnd_ = std::move(handler); }
    void showContextMenu() override;
    void onMenuItem(const std::string& item, std::function<void()> handler) override;

    // Each accessor throws std::logic_error naming the control and layout when the layout declared
    // no such control.
    FakeLabel& label(const std::string& name) override { return get(labels_, name); }
    FakeButton& button(const std::string& name) override { return get(buttons_, name); }
    FakeComboBox& comboBox(const std::string& name) override { return get(combos_, name); }
    FakeDriveList& driveList(const std::string& name) override { return get(drives_, name); }
    FakeListView& listView(const std::string& name) override { return get(lists_, name); }
    FakeMediaPlayer& mediaPlayer(const std::string& name) override { return get(players_, name); }

    // What a user does.
    void requestClose() { closeRequest_(); }
    // A session end with no handler registered is ignored, whereas requestClose calls its handler
    // unchecked.
    void endSession()
    {
        if (sessionEnd_)
            sessionEnd_();
    }
    void resizeTo(int widthTwips, int heightTwips);

    // A reference to the layout passed to build, so that layout must outlive the window.
    const platform::WindowLayout& layout_;
    std::string title_;
    bool visible_ = false, maximized_ = false, closed_ = false, busy_ = false;
    // True only while a modal script is running inside showModal.
    bool modal_ = false;
    std::vector<bool> cursorLog_;
    int innerWidth_ = 0, innerHeight_ = 0;
    int menuOpenings_ = 0;
    int centrings_ = 0, shows_ = 0;

private:
    // Shared lookup for all six control maps; the window owns the controls through unique_ptr.
    template <typename T> T& get(std::map<std::string, std::unique_ptr<T>>& controls, const std::string& name)
    {
        auto it = controls.find(name);
        if (it == controls.end())
            throw std::logic_error("no control " + name + " in " + layout_.name);
        return *it->second;
    }

    FakeWindowFactory& factory_;
    std::function<void()> resize_, closeRequest_, sessionEnd_;
    std::map<std::string, std::function<void()>> menuHandlers_;
    std::map<std::string, std::unique_ptr<FakeLabel>> labels_;
    std::map<std::string, std::unique_ptr<FakeButton>> buttons_;
    std::map<std::string, std::unique_ptr<FakeComboBox>> combos_;
    std::map<std::string, std::unique_ptr<FakeDriveList>> drives_;
    std::map<std::string, std::unique_ptr<FakeListView>> lists_;
    std::map<std::string, std::unique_ptr<FakeMediaPlayer>> players_;
};

class FakeWindowFactory : public platform::WindowFactory {
public:
    // What the user does the next time a window of that layout opens modal.
    void whenModal(const std::string& layoutName, std::function<void(FakeWindow&)> script);
    // The item the user picks the next time a context menu opens ("" dismisses it).
    void whenMenu(const std::string& item) { menuChoices_.push_back(item); }

    // The live window of that layout created last, or nullptr.
    FakeWindow* find(const std::string& layoutName) const;
    int created(const std::string& layoutName) const;

protected:
    std::unique_ptr<platform::Window> build(const platform::WindowLayout& layout) override;

private:
    // Lets FakeWindow register and unregister itself and consume the factory's queues.
    friend class FakeWindow;
    // Non-owning; each window is owned by whoever holds the unique_ptr from build and removes
    // itself here when destroyed.
    std::vector<FakeWindow*> live_;
    std::map<std::string, int> createdCount_;
    // One queue per layout name, consumed front first by showModal.
    std::map<std::string, std::deque<std::function<void(FakeWindow&)>>> modalScripts_;
    std::deque<std::string> menuChoices_;
};

// question is true for askYesNo and false for showError.
struct ShownMessage {
    bool question;
    std::string title;
    std::string prompt;
};

class FakeMessageBoxes : public platform::MessageBoxes {
public:
    bool askYesNo(const std::string& title, const std::string& prompt) override;
    void showError(const std::string& title, const std::string& prompt) override;
    std::deque<bool> answers_; // Yes for true; No when none is queued
    std::vector<ShownMessage> shown_;
};

struct ProgramEnded {};

// Ending the program unwinds the test's call stack instead of the process.
class FakeProgram : public platform::Program {
public:
    // ended_ is set before the throw so a test that catches ProgramEnded can still see it.
    [[noreturn]] void end() override
    {
        ended_ = true;
        throw ProgramEnded{};
    }
    bool ended_ = false;
};

} // namespace tunelode::fakes
