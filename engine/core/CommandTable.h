#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A component's editor commands: each command text with the member operation
// it runs, in menu order. A command runs only for its exact text, so a menu
// and a script that name the same command always reach the same operation.
template <class Owner>
class CommandTable {
public:
    using Operation = void (Owner::*)();
    using Entry = std::pair<std::string, Operation>;

    CommandTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Runs the operation of exactly this text on owner; false for an unknown text.
    bool Run(Owner& owner, std::string_view text) const {
        const Entry* entry = Find(text);
        if (!entry) return false;
        (owner.*(entry->second))();
        return true;
    }

    bool Contains(std::string_view text) const { return Find(text) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    const Entry* Find(std::string_view text) const {
        for (const Entry& entry : entries_)
            if (entry.first == text) return &entry;
        return nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
