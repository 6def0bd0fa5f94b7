// A folder of the test's own with a "data.txt" path in it, an editing session over that file, and
// what the schedule file tests check in it: the file's bytes, the folder's entries and the outcome
// of a refused save.
#pragma once

#include "FakeScheduleView.h"
#include "schedule/ScheduleEditor.h"
#include "schedule/ScheduleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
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

inline std::string ReadWholeFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class ScheduleFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "schedule-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "data.txt").string();
        editor.emplace(view, *files, path);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    void WriteFile(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
    std::string ReadFile() const { return ReadWholeFile(path); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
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
        EXPECT_TRUE(view.messages.empty());
    }
    void ExpectRefused(int code, const std::string& message) {
        ExpectRefused(code, message, [&] { SaveScheduleFile(table, path, *files); });
    }

    std::filesystem::path folder;
    std::string path;
    TScheduleTable table{};
    std::unique_ptr<FileCalls> files = SystemFileCalls();
    FakeScheduleView view;
    std::optional<ScheduleEditor> editor; // Over "data.txt" in the folder.
};

} // namespace urokolad::testing
