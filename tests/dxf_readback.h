#pragma once

#include "test_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

// What ezdxf reads from a DXF file (dxf_readback.py): its audit, tables and
// model-space entities; null, with a failure added, when it cannot read it.
inline nlohmann::json readBack(const std::filesystem::path& dxf)
{
    const std::string script =
        (testPlace("COLGROUP_SOURCE", ".") / "tests" / "dxf_readback.py").string();
    int status = 0;
    const std::string out = runCommand("/usr/bin/python3 " + shellQuote(script) + " "
                                           + shellQuote(dxf.string()) + " 2>&1",
                                       status);
    if (status != 0) {
        ADD_FAILURE() << "the DXF could not be read back: " << out;
        return {};
    }
    return nlohmann::json::parse(out);
}

// The entities of a read-back drawing of type on layer (any layer when
// layer is empty).
inline std::vector<nlohmann::json> entitiesOf(const nlohmann::json& dxf, const std::string& type,
                                              const std::string& layer = "")
{
    std::vector<nlohmann::json> found;
    for (const auto& e : dxf.at("entities"))
        if (e.at("type") == type && (layer.empty() || e.at("layer") == layer))
            found.push_back(e);
    return found;
}
