/*
 * Lays pages out in a row and moves the scroll content so that it comes to rest on one of them.
 * Layout runs in a fixed order: collect the pages, place them, then put the content at the current
 * page, which also sets the origin for converting between x and page numbers. Buttons, toggles and
 * swipes end in GlideTo or ScrollToClosestElement, which only set _lerp and _lerpTarget; Update
 * does the moving, raises the end event and follows the nearest page. The drag handlers record
 * where a drag began and choose between those two ways when it ends.
 */
#include "src/ui/ScrollSnapBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellumink::Common {

using namespace Engine;

namespace {

constexpr float LandingDistance = 0.1f;
constexpr float SettledVelocity = 0.01f;
// Left edge, middle height: a page's anchored x is then its distance from the container's left
// edge.
constexpr Vec2 PageAnchor{0, 0.5f};

}  // namespace

ScrollRect* ScrollSnapBase::Scroll() const {
    return GetComponent<ScrollRect>();
}

RectTransform* ScrollSnapBase::Container() const {
    ScrollRect* scroll = Scroll();
    return scroll ? scroll->content.Get() : nullptr;
}

void ScrollSnapBase::Awake() {
    _currentPage = StartingScreen;
}

void ScrollSnapBase::Start() {
    // Set again so that a StartingScreen changed between Awake and Start still counts.
    _currentPage = StartingScreen;
    if (auto* rt = GetComponent<RectTransform>())
        _panelDimensions = rt->Size();
    // The handlers hold a Ref and test it, so a click that arrives after this component is gone
    // does nothing.
    Ref<ScrollSnapBase> self(this);
    if (PrevButton)
        PrevButton->onClick.Add(
            [self] {
                if (self)
                    self->PreviousScreen();
            },
            this);
    if (NextButton)
        NextButton->onClick.Add(
            [self] {
                if (self)
                    self->NextScreen();
            },
            this);
    if (Pagination) {
        for (int i = 0; i < Pagination->ChildCount(); ++i) {
            if (auto* toggle = Pagination->Child(i).GetComponent<Toggle>()) {
                toggle->onValueChanged.Add(
                    [self, i](bool on) {
                        // The toggle being switched off reports too; only the one switched on may
                        // ask for a page.
                        if (self && on)
                            self->GoToScreen(i);
                    },
                    this);
            }
        }
    }
    // From here on OnEnable and Update do their work; before it both return early.
    _laidOut = true;
    UpdateLayout();
}

void ScrollSnapBase::OnEnable() {
    // The first enabling comes before Start, which makes the first layout.
    if (!_laidOut)
        return;
    InitialiseChildObjects();
    DistributePages();
    UpdateVisible();
    // With RestartOnEnable alone this is skipped: the content stays at x 0, where DistributePages
    // put it, and glides from there to StartingScreen. With JumpOnEnable as well, it glides from
    // the current page.
    if (JumpOnEnable || !RestartOnEnable)
        SetScrollContainerPosition();
    if (RestartOnEnable)
        GoToScreen(StartingScreen);
}

void ScrollSnapBase::UpdateLayout() {
    InitialiseChildObjects();
    DistributePages();
    UpdateVisible();
    SetScrollContainerPosition();
}

void ScrollSnapBase::AddChild(SceneObject& page) {
    RectTransform* container = Container();
    if (!container)
        return;
    ResetScrollToStart();
    // The false keeps the page's local placement instead of its place in the world;
    // DistributePages overwrites the position and size anyway.
    page.SetParent(&container->GetSceneObject(), false);
    UpdateLayout();
}

// The current page is kept as a number, not as an object: removing page 1 of 4 while on page 2
// shows the former page 3. An index out of range changes nothing and gives null.
SceneObject* ScrollSnapBase::RemoveChild(int index) {
    if (index < 0 || index >= static_cast<int>(_childObjects.size()))
        return nullptr;
    ResetScrollToStart();
    SceneObject* page = _childObjects[static_cast<std::size_t>(index)].Get();
    if (page)
        page->SetParent(nullptr, false);
    InitialiseChildObjects();
    DistributePages();
    UpdateVisible();
    SetScrollContainerPosition();  // clamps the current page to the new last page
    return page;
}

// Hands the detached pages back in their order; those already gone are left out.
std::vector<SceneObject*> ScrollSnapBase::RemoveAllChildren() {
    std::vector<SceneObject*> pages;
    for (auto& ref : _childObjects) {
        if (SceneObject* page = ref.Get()) {
            page->SetParent(nullptr, false);
            pages.push_back(page);
        }
    }
    ResetScrollToStart();
    _currentPage = 0;
    _lerp = false;
    UpdateLayout();
    return pages;
}

void ScrollSnapBase::UpdateAfterPromoPageRemoved() {
    ResetScrollToStart();
    UpdateLayout();
}

void ScrollSnapBase::InitialiseChildObjects() {
    _childObjects.clear();
    if (RectTransform* container = Container()) {
        SceneObject& c = container->GetSceneObject();
        for (int i = 0; i < c.ChildCount(); ++i) {
            // A page destroyed this frame is still a child until the frame ends.
            if (!c.Child(i).IsDestroyRequested())
                _childObjects.emplace_back(&c.Child(i));
        }
    }
    _screens = static_cast<int>(_childObjects.size());
}

void ScrollSnapBase::ResetScrollToStart() {
    if (ScrollRect* scroll = Scroll())
        scroll->SetHorizontalNormalizedPosition(0);
}

void ScrollSnapBase::DistributePages() {
    _screens = static_cast<int>(_childObjects.size());
    ResetScrollToStart();
    // Spacing uses whole units: a width of 375.6 gives 375 with PageStep 1 and 1125 with PageStep
    // 0.
    _childSize = std::trunc(_panelDimensions.x) * (PageStep == 0 ? 3.0f : PageStep);
    float lastX = 0;
    for (int i = 0; i < _screens; ++i) {
        SceneObject* page = _childObjects[static_cast<std::size_t>(i)].Get();
        auto* rt = page ? page->GetComponent<RectTransform>() : nullptr;
        if (!rt)
            continue;
        rt->anchorMin = rt->anchorMax = rt->pivot = PageAnchor;
        rt->sizeDelta = _panelDimensions;
        // A page without a RectTransform is skipped but its slot stays empty, so index and
        // position keep matching.
        lastX = _childSize * static_cast<float>(i);
        rt->anchoredPosition = {lastX, 0};
    }
    // The container spans the view and reaches past its right edge by the last page's x.
    if (RectTransform* container = Container()) {
        container->anchorMin = {0, 0};
        container->anchorMax = {1, 1};
        container->pivot = PageAnchor;
        container->anchoredPosition = {0, 0};
        // With stretched anchors sizeDelta adds to the view's size: three pages 375 apart in a
        // 375-wide view give 375 + 750 = 1125.
        container->sizeDelta = {lastX, 0};
    }
}

void ScrollSnapBase::SetScrollContainerPosition() {
    RectTransform* container = Container();
    if (!container)
        return;
    // The x of page 0, from which all page positions are counted. DistributePages must have put
    // the container back at its start just before, or every page would be off by the old scroll.
    _scrollStartPosition = container->anchoredPosition.x;
    if (Endless() && _screens > 0)
        _currentPage = ((_currentPage % _screens) + _screens) % _screens;  // the pages start again at 0
    else
        _currentPage = std::clamp(_currentPage, 0, std::max(0, _screens - 1));
    container->anchoredPosition.x = GetPositionForPage(_currentPage);
    if (ScrollRect* scroll = Scroll())
        scroll->StopMovement();
    UpdateControls(_currentPage);
}

int ScrollSnapBase::GetPageForPosition(float x) const {
    if (_childSize <= 0 || _screens <= 0)
        return 0;
    // Round half to even (the default rounding mode); an elastic pull past either end
    // still belongs to the end page.
    int page = static_cast<int>(std::nearbyint((_scrollStartPosition - x) / _childSize));
    return Endless() ? page : std::clamp(page, 0, _screens - 1);
}

bool ScrollSnapBase::Endless() const {
    ScrollRect* scroll = Scroll();
    return scroll && scroll->movementType == ScrollRect::MovementType::Unrestricted;
}

float ScrollSnapBase::GetPositionForPage(int page) const {
    return _scrollStartPosition - static_cast<float>(page) * _childSize;
}

bool ScrollSnapBase::IsSettledOnAPage(float x) const {
    // On a bounded strip the page is clamped, so content pulled past an end counts as unsettled: x
    // = 50 belongs to page 0 at 0.
    return std::abs(x - GetPositionForPage(GetPageForPosition(x))) < 0.001f;
}

// Changes the number and the active pages only; moving the content, the controls and the events
// are up to the callers. _previousPage changes just when the page really does.
void ScrollSnapBase::SetCurrentPage(int page) {
    if (!Endless())
        page = std::clamp(page, 0, std::max(0, _screens - 1));
    if (page == _currentPage)
        return;
    _previousPage = _currentPage;
    _currentPage = page;
    UpdateVisible();
}

void ScrollSnapBase::UpdateControls(int page) {
    if (Pagination) {
        for (int i = 0; i < Pagination->ChildCount(); ++i) {
            if (auto* toggle = Pagination->Child(i).GetComponent<Toggle>())
                toggle->SetIsOnWithoutNotify(i == page);
        }
    }
    if (PrevButton)
        PrevButton->interactable = page > 0 || Endless();
    if (NextButton)
        NextButton->interactable = page < _screens - 1 || Endless();
}

// Works on a window round the current page. With a mask 1125 wide, a spacing of 375 and a buffer
// of 1, half is 3 / 2 = 1; on page 3 of 6 below and above are both 2, pages 1 to 4 are switched
// on, then 1 and 5 off, which leaves 2, 3 and 4. Pages farther out keep the state they had.
// Without a MaskArea no page is touched.
void ScrollSnapBase::UpdateVisible() {
    if (!MaskArea || _childObjects.empty() || _childSize <= 0)
        return;
    float m = MaskArea->Size().x;
    int half = static_cast<int>(std::round(m / (_childSize * MaskBuffer))) / 2;
    int pages = static_cast<int>(_childObjects.size());
    int below = 0;
    for (int i = half + 1; i > 0; --i) {
        if (_currentPage - i >= 0) {
            below = i;
            break;
        }
    }
    int above = 0;
    for (int i = half + 1; i > 0; --i) {
        if (pages - _currentPage - i >= 0) {
            above = i;
            break;
        }
    }
    auto setActive = [&](int index, bool active) {
        if (index < 0 || index >= pages)
            return;
        if (SceneObject* page = _childObjects[static_cast<std::size_t>(index)].Get())
            page->SetActive(active);
    };
    for (int i = _currentPage - below; i < _currentPage + above; ++i)
        setActive(i, true);
    if (_currentPage > half)
        setActive(_currentPage - below, false);
    if (pages - _currentPage > above)
        setActive(_currentPage + above, false);
}

void ScrollSnapBase::StartScreenChange() {
    // The flag is cleared when a glide lands, so a drag and the glide that follows it count as one
    // movement.
    if (_moveStarted)
        return;
    _moveStarted = true;
    OnSelectionChangeStartEvent.Invoke();
}

// Snaps to wherever the content already is, unlike GlideTo, which goes to a requested page. No
// page request is announced here, but the landing in Update still raises the end event.
void ScrollSnapBase::ScrollToClosestElement() {
    RectTransform* container = Container();
    if (!container)
        return;
    _lerp = true;
    SetCurrentPage(GetPageForPosition(container->anchoredPosition.x));
    _lerpTarget = GetPositionForPage(_currentPage);
    // The glide alone carries the content from here; a leftover drift would fight it.
    if (ScrollRect* scroll = Scroll())
        scroll->StopMovement();
    UpdateControls(_currentPage);
}

void ScrollSnapBase::GlideTo(int page) {
    // A new request during a glide only redirects it and does not announce a second start.
    if (!_lerp)
        StartScreenChange();
    _lerp = true;
    _settled = false;
    SetCurrentPage(page);
    _lerpTarget = GetPositionForPage(_currentPage);
    if (ScrollRect* scroll = Scroll())
        scroll->StopMovement();
    UpdateControls(_currentPage);
    // Raised even when the requested page is already the current one, since SetCurrentPage's early
    // return does not reach this far.
    OnSelectionPageChangedEvent.Invoke(_currentPage);
}

void ScrollSnapBase::NextScreen() {
    if (_currentPage < _screens - 1 || Endless())
        GlideTo(_currentPage + 1);
    else
        GoToScreen(0);
}

void ScrollSnapBase::PreviousScreen() {
    if (_currentPage > 0 || Endless())
        GlideTo(_currentPage - 1);
}

void ScrollSnapBase::GoToScreen(int screenIndex) {
    // Requests outside the pages are ignored rather than clamped, on an endless strip too.
    if (screenIndex >= 0 && screenIndex <= _screens - 1)
        GlideTo(screenIndex);
}

void ScrollSnapBase::Update() {
    RectTransform* container = Container();
    ScrollRect* scroll = Scroll();
    if (!container || !scroll || !_laidOut)
        return;
    // A resized view changes the page size and spacing, so the layout is redone before x is read
    // below.
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->Size() != _panelDimensions) {
        _panelDimensions = rt->Size();
        UpdateLayout();
    }
    float x = container->anchoredPosition.x;
    if (!_lerp && scroll->Velocity() == Vec2{0, 0}) {
        // At rest but between pages, for example after a drag that ended without speed, the
        // content is sent to the nearest page. While the pointer is down it is left alone.
        if (!_settled && !_pointerDown && !IsSettledOnAPage(x))
            ScrollToClosestElement();
        return;
    }
    if (_lerp) {
        RequestRedraw();
        // At 60 frames a second and speed 7.5 the step is 0.125, so 375 units left become about
        // 328. A slow frame of 0.2 s would give 1.5; the clamp makes that 1, which lands exactly
        // instead of overshooting.
        float t = std::clamp(transitionSpeed * Time::DeltaTime(), 0.0f, 1.0f);
        x += (_lerpTarget - x) * t;
        if (std::abs(x - _lerpTarget) < LandingDistance) {
            x = _lerpTarget;
            _lerp = false;
            // Written before the event, so its handlers find the content in its final place and
            // IsGliding already false.
            container->anchoredPosition.x = x;
            OnSelectionChangeEndEvent.Invoke(_currentPage);
            _settled = true;
            _moveStarted = false;
        }
        container->anchoredPosition.x = x;
    }
    // This runs during a glide too, so the current page follows the content: on the way from 0 to
    // 3 it reads 0, 1, 2, then 3, and a NextScreen call in between counts from the page nearest at
    // that time.
    SetCurrentPage(GetPageForPosition(container->anchoredPosition.x));
    float vx = scroll->Velocity().x;
    // With a threshold of 100, a drift of 250 runs on and is caught once it drops below 100. A
    // glide does not get here by itself, because it starts by stopping the scroll.
    if (!_pointerDown && std::abs(vx) > SettledVelocity &&
        std::abs(vx) < static_cast<float>(SwipeVelocityThreshold))
        ScrollToClosestElement();
}

void ScrollSnapBase::OnBeginDrag(PointerEventData&) {
    _pointerDown = true;
    _settled = false;
    StartScreenChange();
    if (RectTransform* container = Container())
        _startPosition = container->anchoredPosition.x;
    // A hard swipe counts from this page, as Update may change the current one while the finger
    // moves.
    _dragStartPage = _currentPage;
}

void ScrollSnapBase::OnDrag(PointerEventData&) {
    // The finger takes over from a glide still running.
    _lerp = false;
    RectTransform* container = Container();
    ScrollRect* scroll = Scroll();
    if (!UseLockDistance || !container || !scroll || !scroll->IsEnabled())
        return;
    // Once the content has moved farther than the lock distance, either way, the view stops
    // following the finger; OnEndDrag switches it on again.
    if (std::abs(container->anchoredPosition.x - _startPosition) >
        static_cast<float>(LockScrollingDistance)) {
        scroll->EndDragNow();
        scroll->SetEnabled(false);
    }
}

void ScrollSnapBase::OnEndDrag(PointerEventData&) {
    _pointerDown = false;
    ScrollRect* scroll = Scroll();
    RectTransform* container = Container();
    if (!scroll || !container)
        return;
    // Comes before the returns below, or a view locked during the drag would stay switched off.
    if (UseLockDistance)
        scroll->SetEnabled(true);
    if (!scroll->horizontal)
        return;
    float x = container->anchoredPosition.x;
    float moved = _startPosition - x;  // positive: the content moved left
    float distance = std::abs(moved);
    if (UseHardSwipe) {
        scroll->StopMovement();
        if (distance > static_cast<float>(FastSwipeThreshold)) {
            // One page from where the drag began, however far the finger went.
            SetCurrentPage(_dragStartPage);
            // On the last page of a bounded strip this wraps to the first. PreviousScreen on page
            // 0 does nothing, and Update then brings the content back to the nearest page.
            if (moved > 0)
                NextScreen();
            else
                PreviousScreen();
        } else {
            ScrollToClosestElement();
        }
        return;
    }
    if (UseFastSwipe && distance < _panelDimensions.x && distance >= static_cast<float>(FastSwipeThreshold)) {
        scroll->StopMovement();
        // With a spacing of 375 and a threshold of 100, a drag of 110 turns the page, though the
        // nearest page is still the old one. Past 125 the nearest page decides: 150 goes back, 200
        // goes on.
        if (distance > _childSize / 3)
            ScrollToClosestElement();
        else if (moved > 0)
            NextScreen();
        else
            PreviousScreen();
    }
    // Otherwise the free-running scroll settles in Update.
}

}  // namespace Vellumink::Common
