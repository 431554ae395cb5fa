/*
 * Turns character models into files for the game, in two ways. Crowds are sampled by
 * AnimationToTexture into a shared texture of vertex positions, while kings keep their limbs as a
 * tree of objects that an animator moves. The kings' templates all refer to the one animation file
 * by name.
 */
#include "tools/bake/CharacterBaking.h"

#include <fstream>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/animation/AnimationToTexture.h"

namespace tools {
namespace {

using models::Character;

/// The king waves only while he sits: the trigger goes on firing during his walk.
constexpr std::string_view KingTransitions = R"(transitions:
  - {to: Idle1, trigger: Idle1}
  - {to: Idle2, trigger: Idle2, from: Idle1}
  - {to: Walk, trigger: Walk}
)";

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

// Writes the clips as YAML, with each track's curve as [time, value] pairs to three decimals. The
// trailing comma after the last pair is valid in a YAML flow list.
std::string DescribeClips(const std::vector<engine::AnimationClip>& clips) {
  std::string text = "clips:\n";
  for (const engine::AnimationClip& clip : clips) {
    text += fmt::format("  - name: {}\n    length: {}\n    loop: {}\n    next: '{}'\n    tracks:\n",
                        clip.name, clip.length, clip.loop, clip.next);
    for (const auto& track : clip.tracks) {
      std::string keys;
      for (const auto& [time, value] : track.curve.Keys())
        keys += fmt::format("[{:.3f}, {:.3f}], ", time, value);
      text += fmt::format("      - [{}, {}, [{}]]\n", track.object, track.drives, keys);
    }
  }
  return text;
}

/// Writes the meshes of the limbs that hang from `parent`, and returns their objects.
std::string BakeLimbs(const Character& king, const Character::Limb& parent,
                      const std::filesystem::path& folder) {
  std::string objects;
  for (const Character::Limb& limb : king.limbs) {
    // Children are found by their parent's name, and the recursion below nests their objects in
    // the same way.
    if (limb.parent != parent.name) continue;
    // Limb pivots share one space, but a child object is placed relative to its parent: a pivot at
    // height 3 under one at height 2 is written as 1.
    const engine::Vec3 offset = limb.pivot - parent.pivot;
    objects += fmt::format("{{name: {}, position: [{}, {}, {}], ", limb.name, offset.x, offset.y, offset.z);
    // A limb without triangles gets no mesh file or renderer, but still stands as an object that
    // carries its children.
    if (!limb.mesh.indices.empty()) {
      const std::string mesh = king.name + "_" + limb.name;
      limb.mesh.Write(folder / "limbs" / (mesh + ".mesh"));
      objects += fmt::format("MeshRenderer: {{mesh: {}, material: materials/figure}}, ", mesh);
    }
    objects += fmt::format("children: [{}]}}, ", BakeLimbs(king, limb, folder));
  }
  return objects;
}

}  // namespace

void BakeCrowd(const std::vector<Character>& crowd, const std::string& crowdName,
               const std::filesystem::path& folder) {
  AnimationToTexture baker;
  baker.appendName = "_" + crowdName;
  for (const Character& walker : crowd) {
    AnimData& model = baker.animDatas.emplace_back();
    model.dataName = walker.name;
    model.target = walker.AtRest();
    for (const engine::AnimationClip& clip : walker.clips) {
      // The binding holds a pointer to the walker, so `crowd` has to stay in place until Do has
      // sampled it. Speed and the default flag keep their initial values; the bake marks the first
      // clip as default.
      model.clips.push_back(
          {{clip.name, clip.length, clip.loop, std::bind_front(&Character::Posed, &walker, clip)}});
    }
  }
  baker.Do();
  baker.Save(folder);
}

void BakeKings(const std::vector<Character>& kings, const std::filesystem::path& folder) {
  // The first king's clips serve for all, so the others need limbs of the same names to be moved
  // by them. An empty list throws here.
  WriteText(folder / "king_animation.yaml",
            fmt::format("class: Animation\n{}{}", DescribeClips(kings.at(0).clips), KingTransitions));
  for (const Character& king : kings) {
    // The default limb passed as parent has an empty name, which picks out the limbs that hang
    // from nothing.
    WriteText(folder / (king.name + ".yaml"),
              fmt::format("name: {}\nAnimator: {{animation: king_animation}}\nchildren: [{}]\n", king.name,
                          BakeLimbs(king, {}, folder)));
  }
}

}  // namespace tools
