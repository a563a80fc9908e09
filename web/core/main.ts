import { APP_VERSION } from './version';

// Entry of the page program.
function start(): void {
  const root = document.getElementById('app');
  if (!root) return;
  root.textContent = '';
  const heading = document.createElement('h1');
  heading.textContent = 'Barnlow Farm Manager';
  const version = document.createElement('p');
  version.className = 'version';
  version.textContent = `Version ${APP_VERSION}`;
  root.append(heading, version);
  document.documentElement.dataset.ready = '1';
}

start();
