#pragma once
// engine/render — drawing on OpenGL ES 3.0 through SDL2 (a window, or SDL's offscreen
// driver on Mesa for headless runs and tests). Needs engine_core, engine_vector (picture
// types), SDL2, SDL2_ttf, GL ES 3, stb_image / stb_image_write, and assets/shaders and
// assets/fonts in the assets folder.
//
//   RenderDevice              the GL context and its surface; one is current at a time
//   Display                   opens the device, polls SDL events once a frame (Input),
//                             draws (Render) and presents (Present); the input event hook
//   Mesh                      positions, UVs, colours, item indices, triangles; sub-range
//                             colour updates re-upload only that range
//   Shader                    assets/shaders/<name>.vert/.frag ("unlit", "text_sdf", "batch")
//   Material                  a shader and named float / vector / colour / texture values
//   Texture2D, RenderTexture  images from PNG bytes or pixels; a camera's target
//   Camera                    orthographic, viewport, depth, culling mask, target, screen↔world
//   MeshRenderer, SpriteRenderer, TextLabel, ParticleSystem, MeshBatch   what cameras draw
//   RenderPipeline            a frame: cameras by depth, then the 2-D draw list
//   DrawList2D                screen-space quads, nine-slices, text and clipping for the UI
//   Font, TextLayout          signed-distance glyph atlas (SDL2_ttf), line breaking
//   PictureRenderer           a VectorPicture as one vertex-coloured mesh; colour modifiers
//   PictureSnapshot           a picture drawn once into an image, fitted like an SVG viewBox
//   LayerCache                a camera's cachedLayers kept drawn in a texture, moved while
//                             the view moves, a changed part drawn again (DrawnChanges)
//   ImageCodec                image decoding and PNG encoding (stb, private to one file)
//   Readback                  camera / screen pixels to RGB or RGBA images, PNG encoding
//
// Draw order: cameras by depth; within a camera far to near (larger world z first, as
// cameras look along +z), then sortingOrder, then creation order; straight alpha blending.
//
// Batching many similar meshes (the coloring scene's ~3,000 overlays): a MeshBatch holds
// many sub-meshes in one mesh, each vertex carrying its item's index; the per-item shader
// values (colour, dissolve amount, tap position, highlight, …) live in a float texture, a
// few texels per item, that the shader reads with texelFetch (layout in MeshBatch.h).
// Changing one item's value re-uploads only the texture row that holds it; geometry is
// uploaded once; the whole batch is one draw call. TextLabels (and particle systems) drawn
// one after another share a batcher and become one draw call too (RenderContext::Batcher);
// give labels their own z or sortingOrder so nothing of another kind falls between them.

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/PictureSnapshot.h"
#include "engine/render/PlatformEvents.h"
#include "engine/render/Readback.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
