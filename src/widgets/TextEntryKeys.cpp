/*
 * Binds keyboard keys of juce::TextEditor boxes to one of two behaviours: Return and Escape either
 * press an OK or Cancel button on the message thread, or keep and restore the box's text. The kept
 * text lives in the editor's own properties under textBeforeEdit. keepOrRestore and showValue
 * refresh it, so Escape goes back to the last accepted or shown value. takeKeyboard gives the box
 * focus now, or once later if it is not yet on screen.
 */
#include "widgets/TextEntryKeys.h"

#include "widgets/ListenerInterfaces.h"
#include "widgets/OrbBut.h"

namespace
{
    // The press is posted with callAsync, so the listener runs after the key handler returns. A
    // button deleted or hidden by then is skipped.
    std::function<void()> pressLater (OrbBut& button, int buttonId, orbbutListener& listener)
    {
        juce::Component::SafePointer<OrbBut> target (&button);
        auto* answerTo = &listener;

        return [target, buttonId, answerTo]
        {
            juce::MessageManager::callAsync ([target, buttonId, answerTo]
            {
                // A box deleted in the meantime took its buttons and its listener's interest with it.
                if (target != nullptr && target->isVisible())
                    answerTo->buttonClicked (target.getComponent(), buttonId);
            });
        };
    }

    const juce::Identifier textBeforeEdit ("textBeforeEdit");

    void keepText (juce::TextEditor& editor)
    {
        editor.getProperties().set (textBeforeEdit, editor.getText());
    }
}

void TextEntryKeys::answerWithButtons (juce::TextEditor& editor, OrbBut& okButton, int okId, OrbBut& cancelButton,
                                       int cancelId, orbbutListener& listener)
{
    editor.onReturnKey = pressLater (okButton, okId, listener);
    editor.onEscapeKey = pressLater (cancelButton, cancelId, listener);
}

void TextEntryKeys::takeKeyboard (juce::TextEditor& editor)
{
    if (editor.isShowing())
    {
        editor.grabKeyboardFocus();
        return;
    }

    juce::Component::SafePointer<juce::TextEditor> target (&editor);
    // Tried once after pending messages; if the box is still not showing then, it never gets
    // focus.
    juce::MessageManager::callAsync ([target]
    {
        if (target != nullptr && target->isShowing())
            target->grabKeyboardFocus();
    });
}

void TextEntryKeys::keepOrRestore (juce::TextEditor& editor)
{
    keepText (editor);
    auto* box = &editor;   // the callbacks belong to the box, so they never outlive it

    editor.onFocusLost = [box] { keepText (*box); };

    editor.onReturnKey = [box]
    {
        keepText (*box);
        box->giveAwayKeyboardFocus();
    };

    editor.onEscapeKey = [box]
    {
        // Restores the text kept at the last focus loss, Return or showValue, without a change
        // notification.
        box->setText (box->getProperties()[textBeforeEdit].toString(), false);
        box->giveAwayKeyboardFocus();
    };
}

void TextEntryKeys::showValue (juce::TextEditor& editor, const juce::String& text)
{
    editor.setText (text, false);
    keepText (editor);
}
