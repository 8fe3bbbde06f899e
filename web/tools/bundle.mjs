// Writes the page into OUT (build-web/page): index.html, the bundled script and style, and
// the program's module with its WebAssembly inside. Usage: node bundle.mjs MODULE_JS OUT
import { build } from "esbuild";
import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [moduleJs, out] = process.argv.slice(2);
const web = join(dirname(fileURLToPath(import.meta.url)), "..");
mkdirSync(out, { recursive: true });
await build({
  entryPoints: [join(web, "src/main.js")],
  bundle: true,
  minify: true,
  format: "iife",
  target: ["chrome90", "firefox90", "safari15"],
  outfile: join(out, "quibrel.js"),
  logLevel: "warning",
});
copyFileSync(join(web, "src/index.html"), join(out, "index.html"));
copyFileSync(moduleJs, join(out, "quibrel-module.js"));
