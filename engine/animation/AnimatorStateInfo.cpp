/*
 * Matches a state by its name's hash; an info that is not valid matches no name.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const { return valid && nameHash == Animator::StringToHash(name); }

}  // namespace engine
