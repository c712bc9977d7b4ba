#pragma once
// The GL ES 3.0 headers, for the files that wrap GL (named …Gles3…).

#include <GLES3/gl3.h>
