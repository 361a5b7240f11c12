// The page options along the top of a tabbed options window and the sheet
// under them that each option shows.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

class QRadioButton;
class QWidget;

namespace projects_forms {

// Builds the strip (named "Picture4", at stripPlace) with an option per
// caption, and a sheet at sheetPlace per option, on the form. Option and sheet
// i, counted from 1, land at index i and are named by the formats with i; a
// click on option i calls onClick(i).
void BuildOptionPageStrip(QWidget* form, QRect stripPlace, QRect sheetPlace, const QStringList& captions,
                          const QString& optionName, const QString& sheetName,
                          const std::function<void(int32_t)>& onClick, QWidget*& strip,
                          std::span<QRadioButton*> options, std::span<QWidget*> sheets);

} // namespace projects_forms
