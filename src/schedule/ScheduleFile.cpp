// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, loading and saving the schedule file.
#include "schedule/ScheduleFile.h"

#include "schedule/FileContent.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>

namespace urokolad {
namespace {

static_assert(std::is_trivially_copyable_v<TScheduleTable>, "the table is read and written as raw bytes");

std::span<char> BytesOf(TScheduleTable& table) {
    return std::span(reinterpret_cast<char*>(&table), sizeof table);
}

std::span<const char> BytesOf(const TScheduleTable& table) {
    return std::span(reinterpret_cast<const char*>(&table), sizeof table);
}

// The content's bytes over the table's first ones; the rest of the table stays as it was.
void CopyInto(TScheduleTable& table, const ScheduleFileContent& content) {
    std::ranges::copy(content.Bytes, BytesOf(table).begin());
}

} // namespace

ScheduleFileContent ReadScheduleFile(const std::string& path, FileCalls& files) {
    std::string bytes(sizeof(TScheduleTable), '\0');
    const std::optional<std::size_t> count = ReadFileStart(files, path, bytes);
    if (!count) {
        return {};
    }
    bytes.resize(*count);
    return {true, std::move(bytes)};
}

std::optional<ScheduleFileContent> LookAtScheduleFile(const std::string& path, FileCalls& files) {
    try {
        return ReadScheduleFile(path, files);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

TScheduleTable TableOf(const ScheduleFileContent& content) {
    TScheduleTable table{};
    CopyInto(table, content);
    return table;
}

ScheduleFileContent ContentOf(const TScheduleTable& table) {
    const std::span<const char> bytes = BytesOf(table);
    return {true, std::string(bytes.begin(), bytes.end())};
}

bool LoadScheduleFile(TScheduleTable& table, const std::string& path, FileCalls& files) {
    const ScheduleFileContent content = ReadScheduleFile(path, files);
    CopyInto(table, content);
    return content.Exists;
}

void SaveScheduleFile(const TScheduleTable& table, const std::string& path, FileCalls& files) {
    ReplaceFileContent(files, path, BytesOf(table));
}

} // namespace urokolad
