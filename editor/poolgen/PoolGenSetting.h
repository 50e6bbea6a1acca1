#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One generator setting that the command line may override: a number, a
// switch, or the length of a template list (filled with stand-in templates).
class PoolGenSetting {
public:
    using TemplateList = std::vector<engine::Ref<engine::GameObject>>;
    using Field = std::variant<int PoolMapGenerator::*, float PoolMapGenerator::*, bool PoolMapGenerator::*,
                               TemplateList PoolMapGenerator::*>;
    using Value = std::variant<int, float, bool>;

    std::string name;
    Field field;
    double minValue;
    double maxValue;
    // The list length when the command line names none; unused for other fields.
    int defaultCount = 0;

    // Every overridable setting, in the generator's field order.
    static const std::vector<PoolGenSetting>& All();
    static const PoolGenSetting* Find(const std::string& name);

    // The value of text, or nothing with the reason in error.
    std::optional<Value> Parse(const std::string& text, std::string& error) const;
    // Writes value into the generator; a template list gets that many new templates.
    void Apply(PoolMapGenerator& generator, const Value& value) const;

    bool IsTemplateList() const { return std::holds_alternative<TemplateList PoolMapGenerator::*>(field); }
    // "int", "float", "bool" or "count", for the help text.
    std::string KindName() const;
    std::string RangeText() const;
    // The setting's current value in the generator; a list's default length.
    std::string DefaultText(const PoolMapGenerator& generator) const;

    // The whole of text as a decimal int, or nothing (also on overflow).
    static std::optional<int> ParseInt(const std::string& text);
};
