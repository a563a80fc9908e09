// Runs in a page (Chromium, or the real program's WebKit): measures and leaves the figures for the runner.
import { formatSealFigures, measureSealing } from './sync-seal-run';

const engine = navigator.userAgent.match(/Chrom(e|ium)\/[\d.]+/)?.[0] ?? `the program's ${navigator.userAgent.match(/AppleWebKit\/[\d.]+/)?.[0] ?? 'WebKit'}`;
setTimeout(async () => {
  const figures = formatSealFigures(engine, await measureSealing());
  (window as unknown as { syncSealFigures?: string }).syncSealFigures = figures;
  if (document.body) {
    const done = document.createElement('pre');
    done.id = 'figures';
    done.textContent = figures;
    document.body.append(done);
  }
}, 0);
