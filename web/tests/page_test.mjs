// The page in headless Chromium, opened from its folder (file://): the worked example opened
// through the file input, a Fermi-Dirac run, the charts, an error and the CSV download, each
// against the native batch tool's bytes.
// Usage: node page_test.mjs PAGE_DIR NATIVE_QUIBREL_SWEEP [SCREENSHOT_DIR]
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { readFileSync, mkdirSync, writeFileSync, mkdtempSync } from "node:fs";
import { join, resolve, dirname } from "node:path";
import { tmpdir } from "node:os";
import { fileURLToPath } from "node:url";

const [pageDir, native, shots] = process.argv.slice(2);
const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const example = join(root, "examples/donor-acceptor.np");
const largest = join(root, "examples/four-rows-fine.np");
const nativeOut = (...args) =>
  execFileSync(native, args, { encoding: "utf8", maxBuffer: 1 << 28, stdio: ["ignore", "pipe", "ignore"] });

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures++;
}

const browser = await chromium.launch({
  executablePath: process.env.QUIBREL_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--allow-file-access-from-files"],
});
try {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto("file://" + resolve(pageDir, "index.html"));
  await page.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
  const paint = await page.evaluate(() =>
    performance.getEntriesByName("first-contentful-paint").map((e) => e.startTime)[0]);
  console.log(`first contentful paint from the folder: ${paint?.toFixed(0)} ms`);

  // The worked example through the file input: the log is the native tool's bytes.
  await page.setInputFiles("#openFile", example);
  await page.waitForFunction(() => document.getElementById("log").textContent.length > 0);
  const log = await page.evaluate(() => document.getElementById("log").textContent);
  check(log === nativeOut(example), "the worked example's log is quibrel-sweep's");
  check(log === readFileSync(join(root, "examples/donor-acceptor.log"), "utf8"),
        "and the example's reference log");
  const gridRows = await page.evaluate(() => document.getElementById("grid").rows.length);
  check(gridRows > 100, `the grid shows its rows (${gridRows})`);

  // The CSV download is --csv.
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#saveCsv")]);
  const csv = readFileSync(await download.path(), "utf8");
  check(csv === nativeOut("--csv", example), "the downloaded CSV is quibrel-sweep --csv");
  const [npDownload] = await Promise.all([page.waitForEvent("download"), page.click("#saveNp")]);
  const saved = readFileSync(await npDownload.path());
  const dir = mkdtempSync(join(tmpdir(), "quibrel-web-"));
  writeFileSync(join(dir, "saved.np"), saved);
  check(nativeOut(join(dir, "saved.np")) === log, "the downloaded .np replays to the same log");

  // Each chart drew its points, with the regime bands.
  await page.click('#tabs button[data-sheet="chartSheet"]');
  const points = await page.evaluate(() => Object.fromEntries(Object.entries(window.quibrelCharts)
    .map(([id, u]) => [id, u.data.slice(1).map((s) => s.filter((v) => v != null).length)])));
  for (const [id, counts] of Object.entries(points)) {
    check(counts.every((c) => c > 0), `chart ${id} drew points (${counts.join(", ")})`);
  }
  const regimes = await page.evaluate(() => window.quibrelLast.regimes.length);
  check(regimes > 0, `regime bands (${regimes})`);
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: join(shots, "web-charts.png"), fullPage: true });
  }
  await page.click('#tabs button[data-sheet="analysisSheet"]');
  const analysisRows = await page.evaluate(() => document.querySelectorAll("#analysis tr").length);
  check(analysisRows > 2, `the 解析 tables (${analysisRows} rows)`);
  if (shots) await page.screenshot({ path: join(shots, "web-analysis.png"), fullPage: true });

  // The band picture at a chosen temperature: the row nearest it, with its caption.
  await page.click('#tabs button[data-sheet="bandSheet"]');
  await page.fill("#bandT", "150");
  const caption = await page.evaluate(() => document.getElementById("bandCaption").textContent);
  check(caption.includes("150"), `the band picture at 150 K: ${caption.slice(0, 60)}`);
  if (shots) await page.screenshot({ path: join(shots, "web-band-picture.png"), fullPage: true });

  // A Fermi-Dirac run of the same inputs is --statistics=fermi-dirac.
  await page.click('#tabs button[data-sheet="logSheet"]');
  await page.check("#fermiDirac");
  await page.click("#run");
  const fermiDirac = await page.evaluate(() => document.getElementById("log").textContent);
  check(fermiDirac === nativeOut("--statistics=fermi-dirac", example), "a Fermi-Dirac run's log");
  if (shots) await page.screenshot({ path: join(shots, "web-after-run.png"), fullPage: true });

  // An error is the desktop's message, in a box.
  await page.fill("#t0", "1O");
  await page.click("#run");
  const message = await page.evaluate(() => document.getElementById("messageText").textContent);
  check(message === "'1O' は浮動小数点数ではありません", `the message of a bad value: ${message}`);
  await page.click("#messageOk");

  // The largest sweep, against the native engine.
  await page.setInputFiles("#openFile", largest);
  await page.waitForFunction(() => document.getElementById("log").textContent.split("\n").length > 9000);
  const inPage = await page.evaluate(() => {
    const p = { material: 1, texts: [], firstDonorOn: false, firstAcceptorOn: false, fermiDirac: false };
    for (let i = 0; i < 11; ++i) p.texts.push(document.getElementById("t" + i).value);
    p.firstDonorOn = document.getElementById("on1").checked;
    p.firstAcceptorOn = document.getElementById("on3").checked;
    const start = performance.now();
    const result = window.quibrelProgram.run(p);
    return [performance.now() - start, result.log.length];
  });
  const nativeStart = process.hrtime.bigint();
  const nativeLog = nativeOut(largest);
  const nativeMs = Number(process.hrtime.bigint() - nativeStart) / 1e6;
  console.log(`largest sweep (${nativeLog.split("\n").length - 2} rows): page ${inPage[0].toFixed(0)} ms` +
              ` (run, log, grid, analysis), native quibrel-sweep ${nativeMs.toFixed(0)} ms (whole process)`);
  check(errors.length === 0, `no page errors ${errors.join("; ")}`);
} finally {
  await browser.close();
}
process.exit(failures ? 1 : 0);
