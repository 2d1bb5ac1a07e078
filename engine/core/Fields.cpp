/*
 * Turns JSON into the declared fields of a type and back, and words the errors raised on the way.
 * ReadFields and WriteFields walk a field list and hand each value to its type-erased accessor,
 * which calls the codec for the value's type. The codecs for rotations, colours and references are
 * backed here. ReadFloats and the codecs report bad input through ReadContext::Fail, which throws
 * a LoadError carrying the file, object and field held in the context.
 */
#include "engine/core/Fields.h"

#include <cstdio>
#include <sstream>

namespace Zundrel::Engine {

namespace {
// Empty parts are left out, so a missing object and field "speed" give "<memory>: field 'speed':
// expected a number" when the file is empty too.
std::string Describe(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& message) {
    std::string text = file.empty() ? std::string("<memory>") : file;
    if (!object.empty()) {
        text += ": object '" + object + "'";
    }
    if (!field.empty()) {
        text += ": field '" + field + "'";
    }
    return text + ": " + message;
}
}  // namespace

// The base is initialised before the members, so Describe reads the strings before they are moved
// from.
LoadError::LoadError(std::string f, std::string o, std::string fi, const std::string& message)
    : std::runtime_error(Describe(f, o, fi, message)),
      file(std::move(f)),
      object(std::move(o)),
      field(std::move(fi)),
      reason(message) {}

void ReadContext::Fail(const std::string& message) const {
    throw LoadError(file, object, field, message);
}

void FailRange(const FieldRange& range, double value, const ReadContext& context) {
    // A stream prints 0 as "0", where std::to_string would give "0.000000".
    const auto text = [](double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    std::string expected;
    if (range.max == std::numeric_limits<double>::infinity()) {
        expected = "at least " + text(range.min);
    } else if (range.min == -std::numeric_limits<double>::infinity()) {
        expected = "at most " + text(range.max);
    } else {
        expected = "from " + text(range.min) + " to " + text(range.max);
    }
    context.Fail("expected " + expected + ", not " + text(value));
}

// Walks the keys of the JSON, not the declared fields, so a field absent from it is left
// untouched. A failure throws midway, and fields read before it keep their new values.
void ReadFields(const std::vector<FieldInfo>& fields, void* owner, const Json& object,
                const ReadContext& context) {
    if (!object.is_object()) {
        context.Fail("expected an object of fields");
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const FieldInfo* info = nullptr;
        for (const FieldInfo& f : fields) {
            if (f.name == it.key()) {
                info = &f;
                break;
            }
        }
        // Inside a nested record the outer path comes first: key "name" under "items[2]" becomes
        // "items[2].name".
        const std::string path = context.field.empty() ? it.key() : context.field + "." + it.key();
        ReadContext fieldContext = context;
        fieldContext.field = path;
        if (info == nullptr) {
            fieldContext.Fail("unknown field");
        }
        info->access->Read(owner, it.value(), fieldContext);
    }
}

void WriteFields(const std::vector<FieldInfo>& fields, const void* owner, Json& object,
                 const WriteContext& context) {
    for (const FieldInfo& f : fields) {
        Json value;
        f.access->Write(owner, value, context);
        object[f.name] = std::move(value);
    }
}

void Detail::ReadFloats(float* out, size_t count, const Json& j, const ReadContext& c) {
    if (!j.is_array() || j.size() != count) {
        c.Fail("expected a list of " + std::to_string(count) + " numbers");
    }
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            c.Fail("expected a list of " + std::to_string(count) + " numbers");
        }
        out[i] = j[i].get<float>();
    }
}

void FieldCodec<Quaternion>::Read(Quaternion& v, const Json& j, const ReadContext& c) {
    // The file order is x, y, z, w but the constructor takes w first. A list of any other length
    // falls through to the Euler form, whose error asks for 3 numbers.
    if (j.is_array() && j.size() == 4) {
        float q[4];
        Detail::ReadFloats(q, 4, j, c);
        v = glm::normalize(Quaternion(q[3], q[0], q[1], q[2]));
        return;
    }
    Vector3 euler;
    Detail::ReadFloats(&euler[0], 3, j, c);
    v = Math::Euler(euler);
}

void FieldCodec<Quaternion>::Write(const Quaternion& v, Json& j, const WriteContext&) {
    const Vector3 e = Math::EulerAngles(v);
    j = Json::array({e.x, e.y, e.z});
}

void FieldCodec<Color>::Read(Color& v, const Json& j, const ReadContext& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is checked too, because sscanf accepts shorter hex groups and ignores
        // trailing text. With six digits alpha stays 255: "#ff8000" reads as 1, about 0.502, 0, 1.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) {
            c.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
        }
        v = {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
             static_cast<float>(a) / 255.0f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        float rgb[3];
        Detail::ReadFloats(rgb, 3, j, c);
        v = {rgb[0], rgb[1], rgb[2], 1.0f};
        return;
    }
    // Every remaining shape ends here, so its error asks for 4 numbers.
    float rgba[4];
    Detail::ReadFloats(rgba, 4, j, c);
    v = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void FieldCodec<Color>::Write(const Color& v, Json& j, const WriteContext&) {
    j = Json::array({v.r, v.g, v.b, v.a});
}

int64_t Detail::ReadReferenceId(const Json& j, const ReadContext& c) {
    if (j.is_null()) {
        return 0;
    }
    if (!j.is_number_integer()) {
        c.Fail("expected an object id");
    }
    return j.get<int64_t>();
}

int64_t Detail::WriteReferenceId(const SceneObject* target, const WriteContext& c) {
    // WriteRecord's default context has an empty objectId, and calling that would throw; 0 reads
    // back as no reference.
    if (target == nullptr || !c.objectId) {
        return 0;
    }
    return c.objectId(*target);
}

// A component is mapped to its scene object, since only objects have file ids.
const SceneObject* Detail::OwnerOf(const Object* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) {
        return object;
    }
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return &component->gameObject();
    }
    return nullptr;
}

}  // namespace Zundrel::Engine
