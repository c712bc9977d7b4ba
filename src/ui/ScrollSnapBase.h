#pragma once
// ScrollSnapBase: a horizontal scroll view of whole-width pages that glides to a page when
// a drag ends or the free-running scroll slows down. Sits on the object of a ScrollRect
// whose content holds the pages; the pages are laid out side by side, each the size of
// this object's rectangle. Next-page requests wrap from the last page to the first.
//
// Every frame: a glide moves the content by clamp(transitionSpeed × dt, 0, 1) of the
// remaining distance and lands when within 0.1 units; the current page is the one nearest
// to the content's position.
//
// Over an unrestricted scroll view (an endless strip, whose pages an InfiniteScroll keeps
// moving round) there is no first or last page: page numbers run on past either end and the
// next and previous pages are always one glide away.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace Engine

namespace Vellumink::Common {

class ScrollSnapBase : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    // Settings.
    int StartingScreen = 0;
    float PageStep = 1.0f;  // page spacing in view widths; 0 counts as 3
    float transitionSpeed = 7.5f;
    bool UseHardSwipe = false;  // every drag past FastSwipeThreshold turns exactly one page
    bool UseFastSwipe = false;  // short quick drags turn one page
    int FastSwipeThreshold = 100;
    int SwipeVelocityThreshold = 100;  // a free-running scroll slower than this snaps
    bool UseLockDistance = false;
    int LockScrollingDistance = 100;
    Engine::Ref<Engine::RectTransform> MaskArea;  // when set, only pages near the current one stay active
    float MaskBuffer = 1.0f;
    bool JumpOnEnable = false;
    bool RestartOnEnable = false;
    Engine::Ref<Engine::SceneObject> Pagination;  // child i carries the toggle of page i
    Engine::Ref<Engine::Button> PrevButton;
    Engine::Ref<Engine::Button> NextButton;

    // A movement begins (raised once until it ends).
    Engine::Event<> OnSelectionChangeStartEvent;
    // A page request: the new current page.
    Engine::Event<int> OnSelectionPageChangedEvent;
    // The glide ended on this page.
    Engine::Event<int> OnSelectionChangeEndEvent;

    int CurrentPage() const { return _currentPage; }
    int PreviousPage() const { return _previousPage; }
    int Screens() const { return _screens; }
    float ChildSize() const { return _childSize; }
    bool IsGliding() const { return _lerp; }
    bool IsPointerDown() const { return _pointerDown; }

    void NextScreen();
    void PreviousScreen();
    void GoToScreen(int screenIndex);

    void AddChild(Engine::SceneObject& page);
    // Detaches the page at `index` (moved to the top of its scene) and returns it.
    Engine::SceneObject* RemoveChild(int index);
    std::vector<Engine::SceneObject*> RemoveAllChildren();
    // Re-reads the pages after one was destroyed elsewhere.
    void UpdateAfterPromoPageRemoved();
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    Engine::ScrollRect* Scroll() const;
    Engine::RectTransform* Container() const;

private:
    void InitialiseChildObjects();
    void DistributePages();
    void SetScrollContainerPosition();
    void UpdateVisible();
    void ScrollToClosestElement();
    void GlideTo(int page);
    void StartScreenChange();
    void SetCurrentPage(int page);
    void UpdateControls(int page);
    int GetPageForPosition(float x) const;
    float GetPositionForPage(int page) const;
    bool IsSettledOnAPage(float x) const;
    bool Endless() const;
    void ResetScrollToStart();

    std::vector<Engine::Ref<Engine::SceneObject>> _childObjects;
    int _screens = 1;
    int _currentPage = 0;
    int _previousPage = 0;
    float _childSize = 0;
    float _scrollStartPosition = 0;
    Engine::Vec2 _panelDimensions{0, 0};
    bool _lerp = false;
    float _lerpTarget = 0;
    bool _pointerDown = false;
    bool _settled = true;
    bool _moveStarted = false;
    float _startPosition = 0;  // the container's x when the drag began
    int _dragStartPage = 0;
    bool _laidOut = false;  // Start made the first layout
};

}  // namespace Vellumink::Common
