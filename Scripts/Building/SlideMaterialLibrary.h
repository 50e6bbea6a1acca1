#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

// Reads material documents from the resource store. A document is a small
// JSON object:
//   {"name": "SlideAqua", "shader": "Standard", "color": [r, g, b, a],
//    "smoothness": 0.7, "emission": [r, g, b], "transparent": false}
// Every member is optional: the name defaults to the document's own name, the
// shader to "Standard", the colour to opaque white, smoothness and emission to
// the material defaults. "transparent": true picks the alpha-blended form of
// the shader ("Standard" -> "Transparent", "Unlit" -> "Unlit/Transparent").
// Members are checked for kind and range: the shader one of the four
// built-in ones, colour components in 0..1 (three or four), smoothness in
// 0..1, emission three components in 0..100, transparent true or false; a
// member that is not is a fault of the whole document.
class SlideMaterialLibrary {
public:
    // Every document directly in the folder, in the store's order; a document
    // that cannot be read is reported, naming its resource path, and left out.
    static std::vector<std::shared_ptr<engine::Material>> LoadFolder(const std::string& folder);
    // None, with an error naming the document, when the text is not a
    // material document.
    static std::shared_ptr<engine::Material> FromJson(const std::string& text, const std::string& documentName);
};
