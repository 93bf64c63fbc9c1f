// vormelind-bake-audio: turns one recipe into an effect, or one score into a piece of music.
#include <CLI/CLI.hpp>

#include "Encoding.h"
#include "Mixdown.h"

int main(int argc, char** argv) {
  std::filesystem::path instruments, source, output;
  CLI::App app("Bakes one of Vormelind's sound effects or pieces of music.");
  app.add_option("--instruments", instruments, "The instruments that every source may use")->required();
  app.add_option("--source", source, "The recipe or score")->required();
  app.add_option("--output", output, "The file to write: .wav for an effect, .ogg for music")->required();
  CLI11_PARSE(app, argc, argv);

  using namespace vormelind;
  return reportingErrors([&] {
    // The shared instruments are read first, because a part can name only an instrument that is
    // already in the band.
    const Score score = readScore(readLines(source), readBand(readLines(instruments)));
    // Exactly ".ogg" gives music; any other extension gives an effect, whose single channel is
    // [0]. The mix is finished before writeFile is called, so a faulty score writes nothing.
    writeFile(output, output.extension() == ".ogg" ? encodeOgg(mixMusic(score)) : encodeWav(mixEffect(score)[0]));
    return 0;
  });
}
