// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/practice/practice_exam.h"

#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace veltrix {

namespace {

struct KindTitle {
    ExerciseKind kind;
    const char *title;
};
constexpr KindTitle kKindTitles[] = {
    {ExerciseKind::ClassAndMask, VELTRIX_NOOP("Veltrix", "Class and default mask")},
    {ExerciseKind::PlanFigures, VELTRIX_NOOP("Veltrix", "Plan figures")},
    {ExerciseKind::SubnetRange, VELTRIX_NOOP("Veltrix", "Subnet range")},
    {ExerciseKind::HostSubnet, VELTRIX_NOOP("Veltrix", "Subnet of a host")},
    // Not "All-ones subnet": that names the answer field of these exercises.
    {ExerciseKind::AllOnesSubnet, VELTRIX_NOOP("Veltrix", "Finding the all-ones subnet")},
    {ExerciseKind::Classless, VELTRIX_NOOP("Veltrix", "Classless block")},
    {ExerciseKind::Wildcard, VELTRIX_NOOP("Veltrix", "Wildcard masks")},
    {ExerciseKind::VlsmDesign, VELTRIX_NOOP("Veltrix", "VLSM design")},
    {ExerciseKind::SummaryRoute, VELTRIX_NOOP("Veltrix", "Summary route")},
    {ExerciseKind::Ipv6, VELTRIX_NOOP("Veltrix", "IPv6")},
};
static_assert(std::size(kKindTitles) == std::size(kExerciseKinds));

constexpr const char *kDifficultyTitles[] = {
    VELTRIX_NOOP("Veltrix", "Easy: Class C only, prefixes /24 to /30"),
    VELTRIX_NOOP("Veltrix", "Medium: up to Class B, prefixes /16 to /30"),
    VELTRIX_NOOP("Veltrix", "Hardest: up to Class A, prefixes /8 to /32"),
};
static_assert(std::size(kDifficultyTitles) == std::size(kDifficulties));

// Seconds as "1:05".
std::string clockText(double seconds)
{
    const auto whole = static_cast<long>(std::lround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string indented(const std::string &text, const std::string &by)
{
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        const auto end = std::min(text.find('\n', from), text.size());
        out += by + text.substr(from, end - from) + "\n";
        from = end + 1;
    }
    return out;
}

} // namespace

int dayNumberToday()
{
    using namespace std::chrono;
    return static_cast<int>(floor<days>(system_clock::now()).time_since_epoch().count());
}

std::string exerciseKindTitle(ExerciseKind kind)
{
    for (const auto &each : kKindTitles)
        if (each.kind == kind)
            return coreText("Veltrix", each.title);
    return {};
}

std::string difficultyTitle(Difficulty difficulty)
{
    return coreText("Veltrix", kDifficultyTitles[static_cast<std::size_t>(difficulty)]);
}

Exam::Exam(
    const ExerciseSet &set, int count, std::optional<double> limitSeconds, double now, std::string groupSeparator)
    : m_set(set), m_count(std::max(count, 1)), m_limit(limitSeconds), m_started(now), m_shownAt(now),
      m_groupSeparator(std::move(groupSeparator))
{
    load();
}

void Exam::load()
{
    m_exercise = m_set.exercise(m_answers.size());
    m_typed.assign(m_exercise.fields.size(), {});
}

void Exam::type(std::size_t field, std::string text)
{
    if (!m_finished && field < m_typed.size())
        m_typed[field] = std::move(text);
}

void Exam::handIn(double now)
{
    checkTime(now);
    if (m_finished)
        return;
    ExamAnswer answer{m_exercise, m_typed, gradeAnswers(m_exercise, m_typed, m_groupSeparator), true, now - m_shownAt};
    for (const auto &grade : answer.grades)
        answer.right = answer.right && grade.right;
    m_answers.push_back(std::move(answer));
    m_shownAt = now;
    if (static_cast<int>(m_answers.size()) == m_count)
        m_finished = true;
    else
        load();
}

void Exam::checkTime(double now)
{
    if (m_limit && now - m_started >= *m_limit)
        m_finished = true;
}

std::optional<double> Exam::secondsLeft(double now) const
{
    if (!m_limit)
        return std::nullopt;
    return std::max(0.0, *m_limit - (now - m_started));
}

std::vector<KindResult> Exam::byKind() const
{
    std::vector<KindResult> results;
    for (const auto kind : kExerciseKinds) {
        KindResult result{kind, 0, 0, 0};
        for (const auto &answer : m_answers)
            if (answer.exercise.kind == kind) {
                ++result.asked;
                result.right += answer.right ? 1 : 0;
                result.seconds += answer.seconds;
            }
        if (result.asked > 0)
            results.push_back(result);
    }
    return results;
}

std::string Exam::report() const
{
    int right = 0;
    for (const auto &answer : m_answers)
        right += answer.right ? 1 : 0;
    std::string text
        = filled(coreText("Veltrix", "Exam over: %1 right of %2 asked (%3 exercises set)."),
              {decimalText(right), decimalText(static_cast<std::int64_t>(m_answers.size())), decimalText(m_count)})
        + "\n\n";
    for (const auto &result : byKind())
        text += filled(coreText("Veltrix", "%1: %2 of %3 right, %4 an exercise on average"),
                    {exerciseKindTitle(result.kind), decimalText(result.right), decimalText(result.asked),
                        clockText(result.seconds / result.asked)})
            + "\n";
    text += '\n';
    text += coreText("Veltrix", "Time per exercise:");
    text += '\n';
    for (std::size_t i = 0; i < m_answers.size(); ++i)
        text += "  "
            + filled(m_answers[i].right ? coreText("Veltrix", "%1. %2, right") : coreText("Veltrix", "%1. %2, wrong"),
                {decimalText(static_cast<std::int64_t>(i + 1)), clockText(m_answers[i].seconds)})
            + "\n";
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        const auto &answer = m_answers[i];
        if (answer.right)
            continue;
        text += '\n';
        text += decimalText(static_cast<std::int64_t>(i + 1)) + ". " + answer.exercise.question + "\n";
        for (std::size_t f = 0; f < answer.grades.size(); ++f) {
            const auto &field = answer.exercise.fields[f];
            text += "  "
                + filled(answer.grades[f].right ? coreText("Veltrix", "%1: %2, right")
                                                : coreText("Veltrix", "%1: %2, wrong; the answer is %3"),
                    {field.name, answer.typed[f].empty() ? coreText("Veltrix", "(blank)") : answer.typed[f],
                        field.answer})
                + "\n";
            if (!answer.grades[f].why.empty())
                text += "  " + answer.grades[f].why + "\n";
        }
        text += indented(explainExercise(answer.exercise), "  ");
    }
    return text;
}

void ExamHistory::add(int day, const std::vector<KindResult> &results)
{
    for (const auto &result : results)
        m_entries.push_back({day, result});
}

std::vector<KindResult> ExamHistory::recent(int today) const
{
    std::vector<KindResult> results;
    for (const auto kind : kExerciseKinds) {
        KindResult sum{kind, 0, 0, 0};
        for (const auto &entry : m_entries)
            if (entry.result.kind == kind && entry.day > today - kDaysKept && entry.day <= today) {
                sum.right += entry.result.right;
                sum.asked += entry.result.asked;
                sum.seconds += entry.result.seconds;
            }
        if (sum.asked > 0)
            results.push_back(sum);
    }
    return results;
}

std::map<ExerciseKind, int> ExamHistory::weights(int today) const
{
    // From 1 (never missed) to 4 (always missed).
    std::map<ExerciseKind, int> weights;
    for (const auto &result : recent(today))
        weights[result.kind] = 1 + static_cast<int>(std::lround(3.0 * (result.asked - result.right) / result.asked));
    return weights;
}

std::vector<std::string> ExamHistory::lines() const
{
    std::vector<std::string> lines;
    for (const auto &entry : m_entries) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", entry.result.seconds);
        lines.push_back(decimalText(entry.day) + " " + std::string{exerciseKindName(entry.result.kind)} + " "
            + decimalText(entry.result.right) + " " + decimalText(entry.result.asked) + " " + seconds);
    }
    return lines;
}

ExamHistory ExamHistory::fromLines(const std::vector<std::string> &lines)
{
    ExamHistory history;
    for (const auto &line : lines) {
        std::istringstream in(line);
        in.imbue(std::locale::classic());
        int day = 0;
        std::string kind;
        KindResult result;
        if (!(in >> day >> kind >> result.right >> result.asked >> result.seconds))
            continue; // a damaged line is left out, not guessed at
        const auto named = exerciseKindNamed(kind);
        if (!named || result.asked <= 0 || result.right < 0 || result.right > result.asked)
            continue;
        result.kind = *named;
        history.m_entries.push_back({day, result});
    }
    return history;
}

std::vector<WorksheetVariant> worksheetVariants(const WorksheetRequest &request)
{
    const ExerciseSet set(request.setNumber, request.kinds, request.difficulty);
    std::vector<WorksheetVariant> variants;
    const int count = std::max(request.count, 1);
    for (int v = 0; v < std::clamp(request.variants, 1, 26); ++v) {
        WorksheetVariant variant{static_cast<char>('A' + v), {}};
        // Variant B goes on where A ended: different exercises, drawn alike.
        for (int i = 0; i < count; ++i)
            variant.exercises.push_back(set.exercise(static_cast<std::uint64_t>(v * count + i)));
        variants.push_back(std::move(variant));
    }
    return variants;
}

std::string exerciseKindsTitle(const std::set<ExerciseKind> &kinds)
{
    std::string titles;
    for (const auto kind : kExerciseKinds)
        if (kinds.empty() || kinds.contains(kind)) {
            titles += titles.empty() ? "" : ", ";
            titles += exerciseKindTitle(kind);
        }
    return titles;
}

std::string worksheetTitle(const WorksheetRequest &request, const WorksheetVariant &variant)
{
    return filled(coreText("Veltrix", "Worksheet: set %1, variant %2"),
        {decimalText(static_cast<std::int64_t>(request.setNumber)), std::string(1, variant.letter)});
}

std::string answerKeyTitle(const WorksheetRequest &request, const WorksheetVariant &variant)
{
    return filled(coreText("Veltrix", "Answer key: set %1, variant %2"),
        {decimalText(static_cast<std::int64_t>(request.setNumber)), std::string(1, variant.letter)});
}

std::string worksheetText(const WorksheetRequest &request)
{
    std::string text;
    const std::string about = exerciseKindsTitle(request.kinds) + "\n" + difficultyTitle(request.difficulty) + "\n";
    for (const auto &variant : worksheetVariants(request)) {
        if (!text.empty())
            text += "\f";
        text += worksheetTitle(request, variant) + "\n" + about + coreText("Veltrix", "Name:") + "\n\n";
        for (std::size_t i = 0; i < variant.exercises.size(); ++i) {
            const auto &exercise = variant.exercises[i];
            text += decimalText(static_cast<std::int64_t>(i + 1)) + ". " + exercise.question + "\n";
            for (const auto &field : exercise.fields)
                text += "   " + field.name + ": ____________________\n";
            text += "\n";
        }
        if (!request.answers)
            continue;
        text += '\f';
        text += answerKeyTitle(request, variant) + "\n" + about + "\n";
        for (std::size_t i = 0; i < variant.exercises.size(); ++i) {
            const auto &exercise = variant.exercises[i];
            text += decimalText(static_cast<std::int64_t>(i + 1)) + ". " + exercise.question + "\n";
            for (const auto &field : exercise.fields)
                text += "   " + field.name + ": " + field.answer + "\n";
            text += indented(explainExercise(exercise), "   ") + "\n";
        }
    }
    return text;
}

} // namespace veltrix
