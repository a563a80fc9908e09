// Runs in the page: measures the farm size asked in the address and leaves the figures for the runner.
import { measureCare } from './care-engine-run';

const done = document.createElement('pre');
setTimeout(() => {
  done.id = 'figures';
  done.textContent = JSON.stringify(measureCare([Number(new URLSearchParams(location.search).get('animals'))]));
  document.body.append(done);
}, 0);
