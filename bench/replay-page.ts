// Runs in the page: measures and leaves the figures for the runner.
import { formatFigures, measureReplay } from './replay-run';

const done = document.createElement('pre');
setTimeout(async () => {
  done.id = 'figures';
  done.textContent = formatFigures(`chromium ${navigator.userAgent.match(/Chrom(e|ium)\/[\d.]+/)?.[0] ?? ''}`, await measureReplay());
  document.body.append(done);
}, 0);
