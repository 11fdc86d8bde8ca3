#include "qelui/windows/MessageBoxes.h"

#include "qelcore/config/Localizer.h"
#include "qelui/qt/Application.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/PlainText.h"
#include "qelui/qt/SystemIcons.h"
#include "qelui/qt/WindowCapture.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace qelui::ui {

namespace {

using penrake::SystemIcon;

constexpr std::string_view kOkKey = "$$$/qelui/Button/OK=OK";
constexpr std::string_view kCancelKey = "$$$/qelui/Button/Cancel=Cancel";
constexpr std::string_view kYesKey = "$$$/qelui/Button/Yes=&Yes";
constexpr std::string_view kNoKey = "$$$/qelui/Button/No=&No";
constexpr int kPromptWidth = 360;

QString Localize(std::string_view key)
{
    return qt::ToQString(qelcore::config::Localizer::Get().LocalizeString(key));
}

int Run(QDialog& dialog, WideStringView title)
{
    dialog.setWindowTitle(qt::ToWindowTitle(title));
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    qt::Application::Share()->ApplyThemePalette(dialog);
    qt::Application::Share()->ApplyStyle(dialog);
    // The active window is not made the parent, since it would delete the dialog if it died meanwhile.
    if (const QWidget* active = QApplication::activeWindow()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(active->windowHandle());
    }
    qt::WindowCapture::NoteShown(dialog);
    return dialog.exec();
}

void Describe(QMessageBox& box, SystemIcon icon, WideStringView text)
{
    box.setIconPixmap(QPixmap::fromImage(qt::DrawSystemIcon(icon)));
    box.setTextFormat(Qt::PlainText);
    box.setText(qt::ToPlainLines(text));
}

} // namespace

void ShowAlert(WideStringView title, WideStringView text, bool errorIcon)
{
    const auto application = qt::Application::Share();
    QMessageBox box;
    Describe(box, errorIcon ? SystemIcon::Error : SystemIcon::Information, text);
    box.setDefaultButton(box.addButton(Localize(kOkKey), QMessageBox::AcceptRole));
    Run(box, title);
}

bool ShowConfirm(WideStringView title, WideStringView text, bool noIsDefault)
{
    const auto application = qt::Application::Share();
    QMessageBox box;
    Describe(box, SystemIcon::Question, text);
    QPushButton* yes = box.addButton(Localize(kYesKey), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Localize(kNoKey), QMessageBox::NoRole);
    box.setDefaultButton(noIsDefault ? no : yes);
    box.setEscapeButton(no);
    Run(box, title);
    return box.clickedButton() == yes;
}

std::optional<WideString> ShowPrompt(WideStringView title, WideStringView text, WideStringView preset)
{
    const auto application = qt::Application::Share();
    QInputDialog dialog;
    dialog.setLabelText(qt::EscapeAmpersands(qt::ToPlainLines(text)));
    dialog.setTextValue(qt::ToQString(preset));
    dialog.setOkButtonText(Localize(kOkKey));
    dialog.setCancelButtonText(Localize(kCancelKey));
    auto* label = dialog.findChild<QLabel*>();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(kPromptWidth);
    if (Run(dialog, title) != QDialog::Accepted)
        return std::nullopt;
    return qt::ToWideString(dialog.textValue());
}

} // namespace qelui::ui
