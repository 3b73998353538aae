#pragma once
// GRAPHICS: graph preferences shared by the graph windows, clearing results, curves on graph
// controls and the numbers behind a graph.
#include "common/GRAPHICS_Format.h"
#include "common/GRAPHICS_GraphData.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/GRAPHICS_Curves.h"
