// Runs in the page: measures and leaves the figures for the runner.
import { formatChoreFigures, measureChores } from './chores-run';

const done = document.createElement('pre');
setTimeout(() => {
  done.id = 'figures';
  done.textContent = formatChoreFigures(`chromium ${navigator.userAgent.match(/Chrom(e|ium)\/[\d.]+/)?.[0] ?? ''}`, measureChores());
  document.body.append(done);
}, 0);
