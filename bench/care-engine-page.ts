// Runs in the page: measures and leaves the figures for the runner.
import { formatCare, measureCare } from './care-engine-run';

const done = document.createElement('pre');
setTimeout(() => {
  done.id = 'figures';
  done.textContent = formatCare(`chromium ${navigator.userAgent.match(/Chrom(e|ium)\/[\d.]+/)?.[0] ?? ''}`, measureCare());
  document.body.append(done);
}, 0);
