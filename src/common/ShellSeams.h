#pragma once
// The interfaces through which the shell reaches parts that live in later folders: modal
// dialogs (the dialog base derives from DialogSeam), the menu's gallery and settings panels,
// and the scenes' back buttons. Each is found in the running scenes; a scene without one is
// simply not searched further.

#include "engine/core/Component.h"

namespace Vellumink::Common {

// A modal dialog as the back key and the shared-dialog hiding see it.
class DialogSeam : public Engine::Component {
public:
    // Showing: its object active and the dialog open.
    virtual bool IsShowing() const { return IsActiveAndEnabled(); }
    // Closes with the dialog's own animation.
    virtual void Close() = 0;
    // Hides at once, without animation.
    virtual void HideImmediate() { Close(); }
    // The consent dialog: the back key quits the app while it shows.
    virtual bool IsConsentDialog() const { return false; }
};

// A menu panel the back key closes before it quits: the gallery panel first, then settings.
class BackClosablePanel : public Engine::Component {
public:
    enum class Kind { Gallery, Settings };
    Kind kind = Kind::Gallery;
    // Closing: the gallery closes itself; settings are deactivated.
    virtual void Close();
};

// The back button of a scene (the coloring scene's and the tutorial's): the back key
// presses it.
class SceneBackButton : public Engine::Component {
public:
    // Presses the button on the same object (or runs the press hook when there is none).
    virtual void Press();
};

}  // namespace Vellumink::Common
