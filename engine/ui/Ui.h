#pragma once
// engine/ui — screen-space UI: rectangles, canvases, graphics, controls, layout, pointer
// routing and a list-view virtualiser. Needs engine/core, engine/input and engine/render;
// draws through a UiPainter (engine/render's DrawList2D in the app, a recorder in tests).
//
//   RectTransform       anchors, pivot, anchored position, size delta, offsets, scale;
//                       rectangles in own, canvas and screen space
//   Canvas, CanvasScaler, CanvasGroup, RectMask2D
//                       screen canvases by sorting order, scale from a reference
//                       resolution (match width ↔ height), group alpha / interactable /
//                       raycast blocking, clipping
//   Image, RawImage, Text
//                       sprites simple / sliced / filled (horizontal, vertical, radial),
//                       textures, UTF-8 text with alignment, wrapping and best fit
//   Button, Toggle, ToggleGroup, Slider, ScrollRect, InputField
//   Horizontal/Vertical/GridLayoutGroup, LayoutElement, ContentSizeFitter, LayoutRebuilder
//   EventSystem         pointer down / up / click / drag to the topmost element; what the
//                       UI takes never reaches the world
//   ListView            virtualised list of variable-size items with recycled holders
//   DrawList2DPainter   the painter over engine/render's draw list; InstallUiDrawing draws
//                       every canvas into the main list each frame and measures with the font
//   UiBuilder           the one way to build UI in code: Node, Stretch, Place, Rect,
//                       AddImage, AddText, Label, PreferredSize, AddButton, IconButton, Stack
//   UiSkin, SkinPixels  the default look drawn by code (rounded, outline, pill, circle, ring,
//                       shadow), sprites from PNG files with a visible placeholder
//   WidgetGallery       the "widgets" development scene

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DrawList2DPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetGallery.h"
