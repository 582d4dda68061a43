#pragma once
// One zone's surfaces ("\temp\temp" + zone number + ".zon" below the application folder):
// 14 value lines per surface in the order of surfaceKeys, then the line "end".
#include "model/text/text_layer.h"

#include <array>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;
struct SurfaceRecord;

constexpr int surfaceValueCount = 14;
// The keys of a surface's lines in the project file, in file order.
extern const std::array<const char*, surfaceValueCount> surfaceKeys;

using SurfaceValues = std::array<std::string, surfaceValueCount>;
// The places of a surface's area, orientation and window (glass, sill and top) among its values.
constexpr std::size_t surfaceAreaValue = 1;
constexpr std::size_t surfaceOrientationValue = 2;
constexpr std::size_t surfaceGlassValue = 6;
constexpr std::size_t surfaceSillValue = 11;
constexpr std::size_t surfaceTopValue = 12;
// The two values of a surface held as text; the others are numbers.
constexpr std::size_t surfaceExposureValue = 3;
constexpr std::size_t surfaceShadingValue = 4;
constexpr std::size_t surfaceSeasonValue = 8;

// The file of a zone. Throws FileError 52 unless the zone number is digits with at most one
// hyphen, so that no text from a file can lead the name elsewhere.
std::string zoneSurfaceFilePath(const ProjectModel& model, const std::string& zoneNumber);

// The 14 values of a surface as the project file holds them: shading and season as text, the
// others in print form.
SurfaceValues surfaceValuesOf(const SurfaceRecord& surface);
// Whether number `k` of a surface stands empty: the project file gave it as an empty field
// (SurfaceRecord::emptyValues), which the engine reads as 0, and it is 0 still.
bool surfaceValueHeldEmpty(const SurfaceRecord& surface, std::size_t k);
// Whether `text`, given for number `k` of a surface, is held as written (SurfaceRecord::writtenTexts):
// a number that runs past the ten columns the simulation reads of its line (" 2.000000E-01"), or
// whose print form would ("1E-10", printed ".0000000001").
bool surfaceValueHeldAsWritten(const std::string& text, std::size_t k);
// The text of number `k` of a surface as written, while it is the number the surface holds; none
// where its print form stands for it.
const std::string* surfaceValueWrittenText(const SurfaceRecord& surface, std::size_t k);
// The text a file gave for real number `k` of a surface in another form than its print form, while
// it is the number the surface holds (SurfaceRecord::readTexts); none otherwise.
const std::string* surfaceValueReadText(const SurfaceRecord& surface, std::size_t k);
// Number `k` of a surface given as `text`: held as written where surfaceValueHeldAsWritten, and no
// text held before kept.
void holdSurfaceValueText(SurfaceRecord& surface, std::size_t k, const std::string& text);
// A value of a surface that is no number its field holds: which value, and why.
class SurfaceValueError : public FileError {
public:
    SurfaceValueError(std::size_t valueIndex, const std::string& detail, std::string why)
        : FileError(error_number::typeMismatch, detail), value(valueIndex), fault(std::move(why))
    {
    }
    std::size_t value;  // 0 to 13, in the order of surfaceKeys
    std::string fault;  // "is not a number", "is out of range", ...
};

// Whether value `k` of a surface is held as a whole number (wall type, exposure, window type,
// blind).
bool isWholeSurfaceValue(std::size_t k);
// Why the text of value `k` is no value its field holds, as a zone surface file must hold it:
// one well-formed number ("46 2" and "- 5" are none) that single precision holds, a whole number
// within the Integer range for a whole value ("2.5" is none), or an empty text, which the engine
// reads as 0 (not for the wall type, by which a surface stands). Empty when it holds one, and for
// the two texts.
std::string surfaceValueTextFault(const std::string& text, std::size_t k);

// A surface from its 14 value texts; throws SurfaceValueError (FileError 13) when a number is not
// a number or is beyond the single-precision range, or an Integer value is out of range. An empty
// number is 0, held as empty (SurfaceRecord::emptyValues).
SurfaceRecord surfaceFromValues(const SurfaceValues& values);

// Why value `k` of a surface as read (`read`) would not be written back as read, given the values
// the writer makes of the surface (`written`, surfaceValuesOf): an Integer value that is not a whole
// number, a real one with more significant digits than single precision keeps or too small for it.
// Empty when the number written is the number read (the texts may differ in blanks and form:
// "120.0", " 120 ").
std::string surfaceWriteBackFault(const SurfaceValues& read, const SurfaceValues& written, std::size_t k);

// The lines of a zone file: the surfaces' values one a line, then "end".
std::vector<std::string> zoneSurfaceFileLines(const std::vector<SurfaceValues>& surfaces);
void writeZoneSurfaceFile(const ProjectModel& model, const std::string& zoneNumber,
                          const std::vector<SurfaceValues>& surfaces);
// Reads a zone file back (at most 33 surfaces); throws FileError, naming the file and the line of
// a value that is no number its field holds (surfaceValueTextFault).
std::vector<SurfaceRecord> readZoneSurfaceFile(const ProjectModel& model,
                                               const std::string& zoneNumber);

}  // namespace haldrix
