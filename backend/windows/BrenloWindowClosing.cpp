#include "backend/windows/BrenloWindow.h"

#include "backend/core/InputConversions.h"
#include "backend/windows/AppModalityScope.h"
#include "objectmodel/WindowElementBase.h"
#include "ztcore/base/ScopedValue.h"

namespace Quorvel {

using qelui::ui::UI_Dialog;

void BrenloWindow::show(bool visible)
{
    const Ref<ElementBase> element = &getElement();
    UI_Dialog* dialog = mContainer.getDialog();
    if (!dialog)
        showModeless(visible);
    else if (visible)
        runModalLoop(*dialog);
    else if (dialog->IsRunningModal())
        dialog->PostClose();
}

void BrenloWindow::showModeless(bool visible)
{
    // A window of the host can leave the screen without a word, and would then hold its element for ever.
    mElementOnScreen = visible && !mContainer.isHosts() ? &getElement() : nullptr;
    {
        const ZtCore::ScopedValue quiet(mSuppressNotify, true);
        getWindow().UI_Show(visible);
    }
    if (visible && mActivateOnShow)
        getWindow().UI_Activate();
}

void BrenloWindow::runModalLoop(UI_Dialog& dialog)
{
    const AppModalityScope modality([&dialog] { return dialog.GetOwnerWindow(); });
    dialog.RunModal();
    releaseDeferredElements();
}

void BrenloWindow::update()
{
    const Ref<ElementBase> element = &getElement();
    getWindow().UI_UpdateNow();
    if (UI_Dialog* dialog = mContainer.getDialog())
        dialog->ModalDuring();
}

void BrenloWindow::exitModal(int result)
{
    UI_Dialog* dialog = mContainer.getDialog();
    if (!dialog)
        return;
    getWindowElement().setModalResult(result);
    // Before its loop has begun, this keeps the dialog from beginning it.
    dialog->PostClose();
}

void BrenloWindow::doNotifyWithDetails(const String& eventName, const Array&)
{
    if (eventName == kQvEventOnClose)
        closeContainer();
}

void BrenloWindow::closeContainer()
{
    const Ref<ElementBase> element = &getElement();
    onContainerClose();
    // Only the close box gives way to a veto; any other close ends a dialog.
    if (UI_Dialog* dialog = mContainer.getDialog())
        dialog->PostClose();
}

void BrenloWindow::onContainerClose()
{
    Variant answer;
    const bool wasHandled = getElement().notifyEvent(kQvEventOnClose, {}, answer, nullptr) == kQvOK;
    const bool isVetoed = wasHandled && answer.isDefined() && !answer.getBool();
    if (!isVetoed && isValid()) {
        if (mContainer.getDialog())
            show(false);
        else
            callElementMethod(getElement(), kQvProperty_Hide);
    }
    releaseDeferredElements();
}

void BrenloWindow::onEscapeKey()
{
    if (!mCancelButton.press())
        close();
}

void BrenloWindow::onReturnKey()
{
    mDefaultButton.press();
}

bool BrenloWindow::handleWindowKey(const qelui::ui::KeyboardEvent& event)
{
    if (mCloseKey.hasValidCode() && mCloseKey.matchesKeyAndModifiers(keyStateFromKeyboardEvent(event))) {
        close();
        return true;
    }

    // A dialog gets these keys through callbacks of its own.
    if (!mContainer.getDialog() && event.IsActionKeyDown()) {
        if (event.IsReturnOrEnter())
            mDefaultButton.press();
        else if (event.GetCode() == qelui::ui::KeyboardCode::Escape)
            mCancelButton.press();
    }
    return false;
}

} // namespace Quorvel
