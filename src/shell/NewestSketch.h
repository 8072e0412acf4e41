#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a search of the sketchbook for the newest sketch of a kind found.
struct SketchSearch {
    std::optional<std::string> path;  // the sketch file; none when there is no such sketch
    std::string problem;              // why the sketchbook could not be listed; empty when it was
};

// The newest sketch of a kind: a folder named prefix plus "%m%d%y_%H%M" in the
// sketchbook holding the file of its own name and the extension, newest by
// the stamp in its name. A missing sketchbook holds none.
SketchSearch FindNewestSketch(std::string_view sketchbookFolder, std::string_view prefix,
                              std::string_view extension);
