#pragma once

#include "brindlefen/pGraphics/ModelData.h"
#include "platform/base/Xml.h"

// Both take the root element of a model file.
ModelInfo ReadModelInfo(const XmlNode& model);
ModelFrameSet CutModelSheet(const XmlNode& model, const Picture& sheet, const ModelCutting& cutting);

// A cell of a sheet, counted from 1 and row by row. It is transparent where the sheet does not have it.
Picture CutNumberedCell(const Picture& sheet, int number, int inRow, ModelSize size);
