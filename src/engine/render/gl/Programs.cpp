/*
 * Builds a shader program for each pair of program and feature bits at its first use, and keeps it
 * for later ones. The source of a stage is put together from the version line, one macro per
 * feature bit, the common code and the stage's own file. Linking also fixes which texture unit
 * each sampler reads, so that a later use has only to select the program and send its values.
 */
#include "engine/render/gl/Programs.h"

#include <utility>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::gl {
namespace {

struct Stages {
    const char* vertex;
    const char* fragment;
};

// In the order of Program, Feature and TextureUnit.
constexpr Stages ProgramFiles[] = {{"surface.vert", "lit.frag"},    {"surface.vert", "car_paint.frag"},
                                   {"surface.vert", "glass.frag"},  {"surface.vert", "lamp.frag"},
                                   {"surface.vert", "unlit.frag"},  {"shadow.vert", "shadow.frag"},
                                   {"screen.vert", "sky.frag"},     {"screen.vert", "blur.frag"},
                                   {"screen.vert", "present.frag"}, {"overlay.vert", "overlay.frag"}};
constexpr const char* FeatureMacros[] = {"TEXTURED",     "PATTERNED", "GLOSSY",         "CUTOUT",    "BLENDED",
                                         "POINT_LIGHTS", "LAMP",      "DISTANCE_FIELD", "BLOB",      "MASKED",
                                         "SMOOTH_EDGES", "BLOOM",     "PAINT",          "UNSHADOWED"};
constexpr const char* SamplerNames[] = {"baseMap", "patternMap", "occlusionMap", "shadowMap"};

constexpr GLsizei LogSize = 2048;

// Pastes each included file, itself already expanded, over its directive, and searches again until
// none is left. A file included twice is pasted twice, and files must not include each other in a
// circle, as nothing here ends that recursion.
std::string ReadWithIncludes(const std::string& file) {
    constexpr std::string_view Include = "#include \"";
    std::optional<std::string> source = Files::Read(Files::assetFolder + "/shaders/" + file);
    if (!source) throw FatalError("Cannot read shader " + Files::LastError());
    for (std::size_t at; (at = source->find(Include)) != std::string::npos;) {
        const std::size_t nameStart = at + Include.size();
        const std::size_t nameEnd = source->find('"', nameStart);
        source->replace(at, nameEnd + 1 - at, ReadWithIncludes(source->substr(nameStart, nameEnd - nameStart)));
    }
    return *source;
}

void AttachStage(GLuint program, GLenum stage, const char* file, unsigned features) {
    // GLSL accepts the version directive only ahead of all other code, so the macros and files are
    // appended to it.
    std::string source = "#version 300 es\n";
    for (std::size_t bit = 0; bit < std::size(FeatureMacros); bit++) {
        // Bit n stands for macro n: features of 9, which is Textured | Cutout, define TEXTURED and
        // CUTOUT.
        if (features >> bit & 1) source += fmt::format("#define {}\n", FeatureMacros[bit]);
    }
    source += ReadWithIncludes("common.glsl") + ReadWithIncludes(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[LogSize] = "";
        glGetShaderInfoLog(shader, LogSize, nullptr, log);
        // A failed stage is still attached, so the link fails too and Link logs which pair of
        // files it was.
        Log::Error("[Graphics] {} does not compile: {}", file, log);
    }
    glAttachShader(program, shader);
    // This only marks the shader: the driver frees it once DetachStages has let go of it.
    glDeleteShader(shader);
}

// The driver keeps the stages' syntax trees for as long as they are attached.
void DetachStages(GLuint program) {
    GLuint stages[2];
    GLsizei count = 0;
    glGetAttachedShaders(program, std::size(stages), &count, stages);
    for (const GLuint stage : std::span(stages, static_cast<std::size_t>(count))) glDetachShader(program, stage);
}

}  // namespace

void Programs::Link(Linked& linked, Program program, unsigned features) {
    const Stages& files = ProgramFiles[static_cast<int>(program)];
    AttachStage(linked.name, GL_VERTEX_SHADER, files.vertex, features);
    AttachStage(linked.name, GL_FRAGMENT_SHADER, files.fragment, features);
    glLinkProgram(linked.name);
    DetachStages(linked.name);
    GLint succeeded = GL_FALSE;
    glGetProgramiv(linked.name, GL_LINK_STATUS, &succeeded);
    if (!succeeded) {
        char log[LogSize] = "";
        glGetProgramInfoLog(linked.name, LogSize, nullptr, log);
        Log::Error("[Graphics] {} and {} do not link: {}", files.vertex, files.fragment, log);
        return;
    }
    // glUniform1i writes to the program in use, so this one must be selected before its samplers
    // are set.
    glUseProgram(linked.name);
    linked.valuesLocation = glGetUniformLocation(linked.name, "values");
    for (int unit = 0; unit < std::ssize(SamplerNames); unit++) {
        // A sampler that this variant does not use has location -1, which OpenGL ignores.
        glUniform1i(glGetUniformLocation(linked.name, SamplerNames[unit]), unit);
    }
}

void Programs::Use(Program program, unsigned features, std::span<const Vec4> values) {
    // A failed program keeps its entry as well, so it is neither built nor logged again.
    const auto [entry, isNew] = programs.try_emplace({program, features});
    Linked& linked = entry->second;
    if (isNew) {
        Link(linked, program, features);
        // Setting the compiler up again costs a late program a few milliseconds, and spares megabytes all along.
        if (!keepsCompiler) glReleaseShaderCompiler();
    }
    // Map entries never move, so the address of one identifies the selected program even after
    // others are added.
    if (current != &linked) glUseProgram(linked.name);
    current = &linked;
    // `values` must hold at least one element, since its first is dereferenced.
    glUniform4fv(linked.valuesLocation, static_cast<GLsizei>(values.size()), &values.front().x);
}

void Programs::LetCompilerGo() {
    // The exchange makes every call after the first do nothing.
    if (std::exchange(keepsCompiler, false)) glReleaseShaderCompiler();
}

}  // namespace engine::gl
