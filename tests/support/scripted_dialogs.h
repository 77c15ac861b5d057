// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/shared/dialog_services.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veltrix::testing {

// Dialogs answered from a script: each input box takes the next answer
// (std::nullopt presses Cancel; with no answer left it is cancelled too);
// a save or open dialog takes the next answer as the file's path (an empty
// one, or none, cancels a file chooser); a question takes the next answer as
// the caption of the answer picked, without its access key (none, or one that
// is no caption, cancels); a range takes the next two. Every box shown is
// recorded in order. A saved file is kept in savedFiles, whole or not at all;
// cancelAfterBlocks presses Cancel after that many blocks, and saveFailure,
// when set, is the system's reason for failing after the first block. onEnd,
// when set, is the program's end.
class ScriptedDialogs : public DialogServices {
public:
    struct Shown {
        enum class Kind { Message, Input, SaveFile, OpenFile, Question, Range } kind;
        std::string title;
        std::string text; // message text, the prompt, or the kinds of file a file chooser offers, one a line
        // (a question's answers, one a line)
        std::string defaultText; // an input's default text, or the name a save dialog suggests
    };

    void answer(std::optional<std::string> reply) { m_replies.push_back(std::move(reply)); }
    void answers(std::initializer_list<std::optional<std::string>> replies)
    {
        for (auto &reply : replies)
            answer(reply);
    }

    void messageBox(std::string_view text, std::string_view title) override
    {
        if (onShow)
            onShow({Shown::Kind::Message, std::string{title}, std::string{text}, {}});
        if (recording)
            shown.push_back({Shown::Kind::Message, std::string{title}, std::string{text}, {}});
    }

    std::string inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override
    {
        if (recording)
            shown.push_back({Shown::Kind::Input, std::string{title}, std::string{prompt}, std::string{defaultText}});
        return nextReply();
    }

    std::string saveFileBox(std::string_view title, std::string_view suggestedName) override
    {
        if (recording)
            shown.push_back({Shown::Kind::SaveFile, std::string{title}, {}, std::string{suggestedName}});
        return nextReply();
    }

    std::optional<std::string> chooseFileToSave(
        std::string_view title, std::string_view suggestedName, std::span<const FileKind> kinds) override
    {
        if (recording)
            shown.push_back(
                {Shown::Kind::SaveFile, std::string{title}, filterLines(kinds), std::string{suggestedName}});
        return nextFile();
    }

    std::optional<std::string> chooseFileToOpen(std::string_view title, std::span<const FileKind> kinds) override
    {
        if (recording)
            shown.push_back({Shown::Kind::OpenFile, std::string{title}, filterLines(kinds), {}});
        return nextFile();
    }

    SaveOutcome saveFile(std::string_view path, BlockSource &contents) override
    {
        std::string whole, block;
        // No entry of a listing takes 256 bytes: a source that goes on past its end fails here, not when the
        // memory runs out.
        const auto budget = static_cast<std::size_t>(contents.total()) * 256 + 65536;
        for (int blocks = 1; contents.nextBlock(block); ++blocks) {
            whole += block;
            if (whole.size() > budget)
                return {SaveOutcome::Kind::Failed, "the listing goes on past its end"};
            if (saveFailure)
                return {SaveOutcome::Kind::Failed, *saveFailure};
            if (cancelAfterBlocks && blocks >= *cancelAfterBlocks)
                return {SaveOutcome::Kind::Cancelled, {}};
        }
        savedFiles[std::string{path}] = std::move(whole);
        return {};
    }

    std::optional<std::size_t> askQuestion(
        std::string_view text, std::string_view title, std::span<const std::string> answers) override
    {
        std::string captions;
        for (const auto &answer : answers) {
            std::string caption = answer;
            std::erase(caption, '&');
            captions += (captions.empty() ? "" : "\n") + caption;
        }
        if (recording)
            shown.push_back({Shown::Kind::Question, std::string{title}, std::string{text}, captions});
        const std::string reply = nextReply();
        std::size_t index = 0;
        for (std::size_t start = 0; start <= captions.size(); ++index) {
            const auto end = std::min(captions.find('\n', start), captions.size());
            if (!reply.empty() && captions.compare(start, end - start, reply) == 0)
                return index;
            start = end + 1;
        }
        return std::nullopt;
    }

    std::optional<std::pair<std::string, std::string>> inputRange(std::string_view prompt, std::string_view title,
        std::pair<std::string_view, std::string_view>, std::pair<std::string_view, std::string_view> texts) override
    {
        if (recording)
            shown.push_back({Shown::Kind::Range, std::string{title}, std::string{prompt},
                std::string{texts.first} + ".." + std::string{texts.second}});
        if (m_replies.empty() || !m_replies.front()) {
            nextReply();
            return std::nullopt;
        }
        std::string from = nextReply();
        return std::pair{std::move(from), nextReply()};
    }

    void copyToClipboard(std::string_view text) override { clipboard = text; }

    std::string nextReply()
    {
        if (m_replies.empty()) {
            unanswered = true;
            return {};
        }
        auto reply = std::move(m_replies.front());
        m_replies.pop_front();
        return reply.value_or(std::string{});
    }

    std::optional<std::string> nextFile()
    {
        std::string path = nextReply();
        return path.empty() ? std::nullopt : std::optional<std::string>{std::move(path)};
    }

    static std::string filterLines(std::span<const FileKind> kinds)
    {
        std::string lines;
        for (const auto &kind : kinds)
            lines += (lines.empty() ? "" : "\n") + kind.filter;
        return lines;
    }

    void endProgram() override
    {
        ended = true;
        if (onEnd)
            onEnd();
    }

    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto &box : shown)
            if (box.kind == Shown::Kind::Message)
                texts.push_back(box.text);
        return texts;
    }
    std::vector<std::string> messageTitles() const
    {
        std::vector<std::string> titles;
        for (const auto &box : shown)
            if (box.kind == Shown::Kind::Message)
                titles.push_back(box.title);
        return titles;
    }
    int inputCount() const
    {
        int count = 0;
        for (const auto &box : shown)
            count += box.kind == Shown::Kind::Input;
        return count;
    }
    bool scriptUsedUp() const { return m_replies.empty(); }
    void dropUnusedAnswers() { m_replies.clear(); }
    void clear() { shown.clear(); }

    std::vector<Shown> shown;
    bool recording = true; // the benchmarks keep no record
    bool unanswered = false; // a prompt opened with no answer left in the script
    bool ended = false;
    std::function<void()> onEnd;
    std::optional<int> cancelAfterBlocks;
    std::optional<std::string> saveFailure;
    std::map<std::string, std::string> savedFiles;
    std::string clipboard;
    std::function<void(const Shown &)> onShow; // runs while the box is open, to look at the window behind it

private:
    std::deque<std::optional<std::string>> m_replies;
};

} // namespace veltrix::testing
