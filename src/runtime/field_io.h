#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "runtime/instance.h"

namespace rt {

class World;

using NameLookup = std::function<InstanceRef(std::string_view)>;

// Sets a built-in or named field from its text form: a number, `@name` for a
// named instance, `none`, or a kind, sprite, sound or timeline name by the
// field's type. Returns an error message, empty on success.
std::string set_field(Instance& o, std::string_view name, std::string_view value, const NameLookup& lookup);

// Reads a built-in or named numeric field; false when there is no such field.
bool get_number(Instance& o, std::string_view name, double& out);

// The world as JSON: room, frame, globals and every live instance with its
// kind, id, built-in fields and named fields. Same state, same bytes.
std::string dump_json(World& w);

}  // namespace rt
