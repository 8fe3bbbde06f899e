// The built-in crystals as JSON, for scripts: every constant with its unit and its source.
#pragma once

#include <string>

namespace quibrel {

// {"crystals": [{"name": "Si", "constants": "designed" or "literature", "material_code": 1
// (0 beyond the designed three), "values": {"m_n": {"value": 0.33, "unit": "m0", "source":
// "..."}, ...}}, ...]}, one line per crystal, ending in a line feed. Keys as the parameter
// file's key lines name them; numbers in shortest round-trip form.
std::string materialsJson();

} // namespace quibrel
