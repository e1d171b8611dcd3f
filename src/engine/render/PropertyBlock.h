// Named values that override a material's for one renderer. Where two names mean one thing, the later write shows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    // A null texture overrides too: the shader then draws as it does without one.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    // Zero or null when absent.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool IsEmpty() const { return entries.empty(); }
    void Remove(std::string_view name);
    void Clear() { entries.clear(); }

    void ApplyTo(ShaderValues& values, Shader shader) const;

private:
    struct Entry {
        std::string name;
        const ShaderProperty* property = nullptr;
        Vec4 value{0, 0, 0, 0};
        std::shared_ptr<Texture> texture;
    };

    const Entry* Find(std::string_view name) const;
    Entry& Write(std::string_view name);

    std::vector<Entry> entries;
};

}  // namespace engine
