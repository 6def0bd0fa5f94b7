// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of the test's own with a "data.txt" path in it, an editing session over that file, and
// what the schedule file tests check in it: the file's bytes, the folder's entries, the outcome of
// a refused save, and what start-up and a later save make of a file that is missing or unreadable
// at start-up. The
// folder's name is Cyrillic, as a school's folders often are, so every file test also checks that such a path
// reaches the system whole.
#pragma once

#include "FakeScheduleView.h"
#include "FileCalls.h"
#include "schedule/DaySheetOperations.h"
#include "schedule/ScheduleEditor.h"
#include "schedule/ScheduleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace urokolad::testing {

inline constexpr std::size_t FileSize = 21420;
inline const std::string MissingMessage = "Данні про розклад відсутні. Заповніть їх і збережіть!";
inline const std::string SavedMessage = "Данні збережено у файл data.txt";

// Bytes that differ between two seeds at almost every position.
inline std::string Pattern(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + seed) % 256);
    }
    return bytes;
}

inline std::string BytesOf(const TScheduleTable& table) {
    return {reinterpret_cast<const char*>(&table), sizeof table};
}

// The program's paths are UTF-8 whatever the system's own encoding.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class ScheduleFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // In the temporary folder, which TMPDIR names where set: a test may put it on a network share.
        std::random_device seed;
        do {
            folder_ = std::filesystem::temp_directory_path() / u8"Розклад-";
            folder_ += std::to_string(seed());
        } while (!std::filesystem::create_directory(folder_));
        file_ = folder_ / "data.txt";
        path_ = Utf8(file_);
        editor_.emplace(view_, *files_, path_);
    }
    void TearDown() override {
        // Read-only files and folders are made writable first, since some systems will not remove them.
        std::error_code ignored;
        const auto makeWritable = [&](const std::filesystem::path& entry) {
            std::filesystem::permissions(entry, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        };
        makeWritable(folder_);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored)) {
            makeWritable(entry.path());
        }
        std::filesystem::remove_all(folder_, ignored);
    }

    void WriteFile(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string ReadFile() const { return ReadWholeFile(file_); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // A refused save gives its code and message, and the editor then shows no information box.
    void ExpectRefused(int code, const std::string& message, const std::function<void()>& save) {
        try {
            save();
            ADD_FAILURE() << "the save did not fail";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Code(), code);
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_TRUE(view_.Messages.empty());
    }
    void ExpectRefused(int code, const std::string& message) {
        ExpectRefused(code, message, [&] { SaveScheduleFile(table_, path_, *files_); });
    }

    // Start-up over the given file calls, where "data.txt" is not there or counts as not there: the
    // missing-data box, an empty table, and then a typed day that the save writes. Where the file
    // was there all along, the save asks first, and is told to write.
    void ExpectStartsMissingAndSaves(FileCalls& startUpFiles) {
        ScheduleEditor session(view_, startUpFiles, path_);
        session.ShowStartDay(2);
        EXPECT_FALSE(session.OpenScheduleFile());
        EXPECT_EQ(view_.Messages, std::vector{MissingMessage});
        EXPECT_EQ(BytesOf(session.Table()), std::string(FileSize, '\0'));

        view_.Editor.Rows[0].NameText = "Алгебра";
        view_.Answer = true;
        session.Save();
        TScheduleTable saved{};
        std::memcpy(&saved, ReadFile().data(), std::min(sizeof saved, ReadFile().size()));
        EXPECT_EQ(ReadSlot(saved, 1, 2, NameSlot(1)), "Алгебра");
    }

    // Start-up over the given file calls, where "data.txt" is there but cannot be read: the I/O
    // error and an empty table. A later save never writes over the file: where the fault still
    // stands, it refuses with the same error; where it has passed, it takes the file for someone
    // else's, which this session never saw, and asks, and "Ні" writes nothing. The platforms'
    // tables have faults of both kinds.
    void ExpectStartsRefusedAndKeepsTheFile(FileCalls& startUpFiles, int code, const std::string& message) {
        const std::string before = ReadFile();
        ScheduleEditor session(view_, startUpFiles, path_);
        session.ShowStartDay(2);
        ExpectRefused(code, message, [&] { session.OpenScheduleFile(); });
        EXPECT_EQ(BytesOf(session.Table()), std::string(FileSize, '\0'));

        view_.Editor.Rows[0].NameText = "Алгебра";
        try {
            session.Save();
            EXPECT_EQ(view_.Questions.size(), 1u);
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Code(), code);
            EXPECT_TRUE(view_.Questions.empty());
        }
        EXPECT_EQ(ReadFile(), before);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }

    // One of the two above: code 0 for a file that counts as missing, else the I/O error's code.
    void ExpectStartUpOutcome(FileCalls& startUpFiles, int code, const std::string& message) {
        if (code == 0) {
            ExpectStartsMissingAndSaves(startUpFiles);
        } else {
            ExpectStartsRefusedAndKeepsTheFile(startUpFiles, code, message);
        }
    }

    std::filesystem::path folder_;
    std::filesystem::path file_; // "data.txt" in the folder,
    std::string path_;           // and its UTF-8 name, as the program passes it.
    TScheduleTable table_{};
    std::unique_ptr<FileCalls> files_ = SystemFileCalls();
    FakeScheduleView view_;
    std::optional<ScheduleEditor> editor_; // Over "data.txt" in the folder.
};

class ScheduleFile : public ScheduleFolder {};

// Each refused save gives its message, leaves the old file as it was, shows no information box
// and leaves no temporary file behind.
class RefusedSave : public ScheduleFolder {};

} // namespace urokolad::testing
