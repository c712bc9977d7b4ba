#pragma once
// engine/vector — vector pictures.
// Offers: the picture (VectorPicture.h: canvas, layers of tessellated shapes), the `.asset`
// file's writer and checked reader (PictureAsset.h), the SVG importer (SvgImporter.h) and the
// colour modifier interface the picture renderer calls before it renders (ColorModifier.h).
// Needs: engine/core, pugixml, GLU's tessellator and Clipper (polyclipping) for the importer.
// No GL: the renderer lives in engine/render.

#include "engine/vector/ColorModifier.h"
#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorPicture.h"
