// SPDX-License-Identifier: GPL-3.0-or-later
// The day editor's panel, label and fields, and the schedule's rules on what its fields take.
#include "ui/DayEditor.h"

#include "schedule/ScheduleTable.h"
#include "schedule/Selection.h"
#include "ui/KeyFilters.h"
#include "ui/Look.h"
#include "ui/ScheduleText.h"

#include <QValidator>

#include <string>

namespace urokolad {
namespace {

enum class Column { Start, End, Name };

// The form's names of the fields, row by row: start, end, name.
constexpr const char* FieldNames[LessonRowCount][3] = {
    {"edt1", "edt2", "edt11"},   {"edt10", "edt3", "edt12"}, {"edt8", "edt4", "edt13"},
    {"edt9", "edt5", "edt14"},   {"edt6", "edt7", "edt15"},  {"edt16", "edt18", "edt20"},
    {"edt17", "edt19", "edt21"},
};

// Characters that the schedule file cannot hold turn into "?" as they enter a name, so that the
// field shows what will be saved.
class Windows1251Validator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // A character outside the BMP is two UTF-16 units but one "?", so the caret is placed anew.
    State validate(QString& input, int& caret) const override {
        caret = static_cast<int>(ThroughWindows1251(input.left(caret)).size());
        input = ThroughWindows1251(input);
        return Acceptable;
    }
};

// A time field's key rule, on each typed character's Windows-1251 code.
TextField::TypedTextFilter ByKeyRule(unsigned char (*rule)(unsigned char)) {
    return [rule](const QString& typed) {
        std::string taken;
        for (const char character : ToWindows1251(typed)) {
            const unsigned char key = rule(static_cast<unsigned char>(character));
            if (key != DroppedKey) {
                taken += static_cast<char>(key);
            }
        }
        return FromWindows1251(taken);
    };
}

TextField* CreateField(QWidget* panel, int row, Column column) {
    constexpr int Left[] = {16, 104, 192};
    constexpr int Width[] = {81, 81, 185};
    constexpr const char* Role[] = {"початок", "кінець", "назва"};
    const auto index = static_cast<std::size_t>(column);

    auto* field = new TextField(panel);
    field->setObjectName(QString::fromLatin1(FieldNames[row - 1][index]));
    field->setGeometry(Left[index], 40 + 48 * (row - 1), Width[index], 35);
    field->setFont(FieldFont());
    // Read by a screen reader row by row, as the keyboard walks the editor.
    field->setAccessibleName(QStringLiteral("Урок %1, %2").arg(row).arg(QString::fromUtf8(Role[index])));
    if (column == Column::Name) {
        field->setValidator(new Windows1251Validator(field));
        return field;
    }
    field->setAccessibleDescription(QStringLiteral("Час: години та хвилини, наприклад 8:45"));
    const bool isFirstStart = row == 1 && column == Column::Start;
    field->setTypedTextFilter(ByKeyRule(isFirstStart ? FirstStartKeyRule : TimeKeyRule));
    return field;
}

} // namespace

DayEditor::DayEditor(QWidget* surface) : QFrame(surface) {
    StylePanel(this, QStringLiteral("Panel1"), QRect(96, 104, 393, 449), Navy);
    setAccessibleName(QStringLiteral("Розклад дня"));

    dayNameLabel_ = CreateLabel(this, QStringLiteral("lblDen"), QRect(123, 8, 0, 24), WeekdayFont());
    dayNameLabel_->setAccessibleDescription(QStringLiteral("День тижня в редакторі"));
    SetTextColour(dayNameLabel_, White);
    showDayName(FromUtf8(DayNames[FirstWeekday]));

    for (int row = 1; row <= LessonRowCount; ++row) {
        rows_[static_cast<std::size_t>(row - 1)] = {CreateField(this, row, Column::Start),
                                                    CreateField(this, row, Column::End),
                                                    CreateField(this, row, Column::Name)};
    }
}

TDaySheet DayEditor::daySheet() const {
    TDaySheet sheet;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        sheet.Rows[row] = {ToUtf8(rows_[row].Start->text()), ToUtf8(rows_[row].End->text()),
                           ToUtf8(rows_[row].Name->text())};
    }
    return sheet;
}

void DayEditor::showDaySheet(const TDaySheet& sheet) {
    const auto show = [](TextField* field, const std::string& text) {
        field->setText(FromUtf8(text));
        field->setCursorPosition(0);
    };
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        show(rows_[row].Start, sheet.Rows[row].StartText);
        show(rows_[row].End, sheet.Rows[row].EndText);
        show(rows_[row].Name, sheet.Rows[row].NameText);
    }
}

void DayEditor::showDayName(const QString& dayName) { dayNameLabel_->setCaption(dayName); }

void DayEditor::setEditedHandler(const std::function<void()>& handler) {
    for (const Row& row : rows_) {
        for (TextField* field : {row.Start, row.End, row.Name}) {
            connect(field, &QLineEdit::textEdited, this, handler);
        }
    }
}

} // namespace urokolad
#include "DayEditor.moc"
