// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// Exams and worksheets, made of the same exercises as practice. An exam grades
// in silence and explains at the end; its results per kind are kept as a
// history whose misses weigh the kinds drawn in practice. A worksheet is a set
// printed in variants, each with its answer key.

#include "veltrix/practice/practice.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrix {

// A kind's title as a learner reads it: "Classless block", "IPv6".
std::string exerciseKindTitle(ExerciseKind kind);
// The titles of some kinds, in their order, apart by commas; all of them for none.
std::string exerciseKindsTitle(const std::set<ExerciseKind> &kinds);
// A level's title, saying what it means for the classful and the classless kinds.
std::string difficultyTitle(Difficulty difficulty);

struct KindResult {
    ExerciseKind kind = ExerciseKind::ClassAndMask;
    int right = 0;
    int asked = 0;
    double seconds = 0; // in all, over the exercises asked
};

struct ExamAnswer {
    Exercise exercise;
    std::vector<std::string> typed;
    std::vector<FieldGrade> grades;
    bool right = false;
    double seconds = 0;
};

// Today as a number of days (since 1970), as the history counts them.
int dayNumberToday();

// The exam sizes offered.
inline constexpr int kExamSizes[] = {10, 20, 50};

// N exercises of a set, graded as each is handed in, explained only at the
// end: when the last is handed in or the time is up. Times are seconds on a
// clock the caller reads, so that a script can run an exam on its own clock.
class Exam {
public:
    Exam(const ExerciseSet &set, int count, std::optional<double> limitSeconds, double now,
        std::string groupSeparator = ",");

    int count() const { return m_count; }
    std::size_t index() const { return m_answers.size(); } // of the exercise on show
    const Exercise &exercise() const { return m_exercise; }
    const std::vector<std::string> &typed() const { return m_typed; }
    void type(std::size_t field, std::string text);
    // Grades what is typed (a blank field is wrong) and shows the next; the last ends the exam.
    void handIn(double now);
    // Ends the exam once its time is up; the exercises not reached are not counted.
    void checkTime(double now);
    bool finished() const { return m_finished; }
    std::optional<double> secondsLeft(double now) const;

    const std::vector<ExamAnswer> &answers() const { return m_answers; }
    std::vector<KindResult> byKind() const;
    // The score per kind, the time per exercise, and every wrong answer with its explanation.
    std::string report() const;

private:
    void load();

    ExerciseSet m_set;
    int m_count;
    std::optional<double> m_limit;
    double m_started;
    double m_shownAt;
    std::string m_groupSeparator;
    Exercise m_exercise;
    std::vector<std::string> m_typed;
    std::vector<ExamAnswer> m_answers;
    bool m_finished = false;
};

// Exam results kept across runs: per day and kind. Kept as text lines
// ("20250 classless 3 4 61.5": the day, the kind, right, asked and seconds).
class ExamHistory {
public:
    static constexpr int kDaysKept = 30;

    void add(int day, const std::vector<KindResult> &results);
    // The last 30 days up to today, per kind asked, in the order of kExerciseKinds.
    std::vector<KindResult> recent(int today) const;
    // How often each kind comes in practice: a kind missed more often weighs more.
    std::map<ExerciseKind, int> weights(int today) const;

    std::vector<std::string> lines() const;
    static ExamHistory fromLines(const std::vector<std::string> &lines);

private:
    struct Entry {
        int day;
        KindResult result;
    };
    std::vector<Entry> m_entries;
};

// What a worksheet asks for, filled alike by the window and the command line.
struct WorksheetRequest {
    std::uint64_t setNumber = 1;
    std::set<ExerciseKind> kinds;
    Difficulty difficulty = Difficulty::UpToA;
    int count = 20;
    int variants = 1; // 1 to 26: A to Z
    bool answers = false; // an answer key after each variant's sheet
};

struct WorksheetVariant {
    char letter = 'A';
    std::vector<Exercise> exercises;
};

// Each variant asks different exercises of the same set, kinds and level.
std::vector<WorksheetVariant> worksheetVariants(const WorksheetRequest &request);
std::string worksheetTitle(const WorksheetRequest &request, const WorksheetVariant &variant);
std::string answerKeyTitle(const WorksheetRequest &request, const WorksheetVariant &variant);
// The sheets as plain text, each variant's sheet and then its key, parted by form feeds.
std::string worksheetText(const WorksheetRequest &request);

} // namespace veltrix
