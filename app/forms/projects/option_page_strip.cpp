// The page strip of the tabbed options windows.

#include "app/forms/projects/option_page_strip.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QWidget>

namespace projects_forms {

// Makes one radio button and one sheet per caption, the buttons in a row on the strip and the
// sheets stacked at one place on the form. It does not hide or raise a sheet itself; switching is
// left to onClick, which each button keeps as its own copy.
void BuildOptionPageStrip(QWidget* form, QRect stripPlace, QRect sheetPlace, const QStringList& captions,
                          const QString& optionName, const QString& sheetName,
                          const std::function<void(int32_t)>& onClick, QWidget*& strip,
                          std::span<QRadioButton*> options, std::span<QWidget*> sheets) {
    strip = new QWidget(form);
    strip->setObjectName("Picture4");
    strip->setGeometry(stripPlace);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 2, 6, 2);
    for (int32_t page = 1; page <= static_cast<int32_t>(captions.size()); ++page) {
        auto* option = new QRadioButton(captions[page - 1], strip);
        option->setObjectName(optionName.arg(page));
        row->addWidget(option);
        QObject::connect(option, &QRadioButton::clicked, form, [onClick, page] { onClick(page); });
        // Index 0 is left untouched, so both spans need one entry more than there are captions:
        // three captions fill 1 to 3.
        options[static_cast<size_t>(page)] = option;
        auto* sheet = new QWidget(form);
        sheet->setObjectName(sheetName.arg(page));
        sheet->setGeometry(sheetPlace);
        sheets[static_cast<size_t>(page)] = sheet;
    }
    row->addStretch();
}

} // namespace projects_forms
